/*
 * Keeps network time by asking ranked servers one at a time, then counting on from the answer with
 * the unscaled clock. A fetch routine ticks on the main thread and starts a request whenever none
 * is running. The request gives a query to a worker thread, while a second routine polls its flags
 * each frame, checks the reply and adjusts the server's score. The fetch routine sees the success
 * on its next tick and calls back. Worker and main thread meet only in the shared query, through
 * its mutex and atomic flags.
 */
#include "services/time/NTPService.h"

#include <algorithm>
#include <charconv>

#include "core/time/TimeUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/net/Dns.h"
#include "runtime/device/DeviceUtil.h"
#include "runtime/storage/EncryptedPlayerPrefs.h"
#include "services/time/NTPServers.h"

namespace Tavix {
namespace {

constexpr const char* kTag = "[TAVIX::NTPService] ";

// A name that the score text can hold: "|" and ":" separate its items.
bool UsableHostName(const std::string& name) {
    return !name.empty() && name.find_first_of("|: \t\r\n") == std::string::npos;
}

}  // namespace

// Destroying a std::thread that is still joinable ends the process, so the worker is joined or
// detached first.
NTPService::~NTPService() { ReleaseWorker(); }

void NTPService::Init() {
    inited_ = true;
    LoadScores();
    MakeServerList();
}

void NTPService::Fetch(FetchCallback callback, bool forceFetch) {
    if (isFetched_ && !forceFetch) {
        if (callback) callback(now());
        return;
    }
    // Scores saved over unloaded ones would be lost.
    if (!inited_) Init();
    // Stops the earlier routine before its callback is replaced; otherwise the old routine could
    // call the new callback.
    Clear();
    onFetched = std::move(callback);
    // Until the new answer arrives, now() falls back to the device clock, even if an earlier fetch
    // had succeeded.
    isFetched_ = false;
    fetchRoutine = StartRoutine(DoFetch());
}

NTPService::TimePoint NTPService::now() const {
    if (!isFetched_) return TimeUtil::Now();
    // With a reply of 12:00:00 taken at 50.0 s, a call at 62.5 s returns 12:00:12.5.
    const double elapsed = Engine::Time::unscaledTimeAsDouble() - receivedTime;
    return ntpDateTime + std::chrono::duration_cast<TimePoint::duration>(std::chrono::duration<double>(elapsed));
}

void NTPService::Clear() {
    if (fetchRoutine) StopRoutine(fetchRoutine);
    fetchRoutine = {};
    ClearRequestThread();
}

// The penalty comes before the release, which drops the query, and before TryRequest changes host,
// so it is charged to the server that failed.
void NTPService::ClearRequestThread() {
    // A worker that failed before anyone looked still costs its server the points.
    if (query_ && query_->isFailed.load()) Penalise(query_->error);
    ReleaseWorker();
    if (responseRoutine) StopRoutine(responseRoutine);
    responseRoutine = {};
    isRequesting = false;
}

void NTPService::ReleaseWorker() {
    bool inResolver = false;
    if (query_) {
        std::lock_guard lock(query_->mutex);
        query_->aborted = true;
        query_->sock.Shutdown();
        // Read under the same lock that sets aborted: a worker not yet resolving will see the
        // abort and return, and one inside the resolver is known to be there.
        inResolver = query_->resolving;
    }
    if (requestThread_.joinable()) {
        // The detached thread holds its own shared pointer, so its query outlives the reset below.
        if (inResolver) requestThread_.detach();
        else requestThread_.join();
    }
    query_.reset();
}

// Parses text such as "|a.example:111|b.example:93". The leading bar yields an empty piece, which
// is skipped, and a name that occurs twice keeps its first place with the last value.
void NTPService::LoadScores() {
    scores.clear();
    const std::string text = EncryptedPlayerPrefs::GetString(NTP_SERVER_SCORE, "");
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('|', start);
        if (end == std::string::npos) end = text.size();
        const std::string piece = text.substr(start, end - start);
        start = end + 1;
        if (piece.empty()) continue;
        const size_t colon = piece.find(':');
        if (colon == std::string::npos) continue;
        const std::string name = piece.substr(0, colon);
        if (!UsableHostName(name)) continue;
        const size_t next = piece.find(':', colon + 1);
        // Anything after a second colon is ignored.
        const std::string number = piece.substr(colon + 1, next == std::string::npos ? std::string::npos : next - colon - 1);
        int32_t value = 0;
        auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
        // The whole piece must be a number: "12x" stops early and a value beyond 32 bits sets an
        // error, so both are skipped.
        if (ec != std::errc() || ptr != number.data() + number.size() || number.empty()) {
            Engine::Log::Warning(std::string(kTag) + "skipped a score that is not a number for " + name);
            continue;
        }
        SetScore(name, value);
    }
}

void NTPService::SaveScores() {
    std::string text;
    for (const auto& [name, score] : scores) text += "|" + name + ":" + std::to_string(score);
    EncryptedPlayerPrefs::SetString(NTP_SERVER_SCORE, text);
}

std::vector<std::pair<std::string, int32_t>>::iterator NTPService::FindScore(const std::string& name) {
    return std::find_if(scores.begin(), scores.end(), [&](const auto& s) { return s.first == name; });
}

int32_t NTPService::ScoreOf(const std::string& name) const {
    auto it = std::find_if(scores.begin(), scores.end(), [&](const auto& s) { return s.first == name; });
    return it == scores.end() ? BASE_SCORE : it->second;
}

void NTPService::SetScore(const std::string& name, int32_t value) {
    auto it = FindScore(name);
    if (it != scores.end()) it->second = value;
    else scores.emplace_back(name, value);
}

void NTPService::ApplyScore(const std::string& name, int64_t delta) {
    // A loss only floors the score and a gain only caps it, each in 64 bits: a stored score may
    // sit anywhere in the 32-bit range.
    const int64_t sum = int64_t{ScoreOf(name)} + delta;
    // A score of 9995 gaining 11 is held at 9999, while a stored 20000 losing 7 becomes 19993
    // instead of falling to the cap.
    const auto value = static_cast<int32_t>(delta < 0 ? std::max<int64_t>(-MAX_SCORE, sum) : std::min<int64_t>(MAX_SCORE, sum));
    SetScore(name, value);
}

void NTPService::Penalise(const std::string& reason) {
    Engine::Log::Info(std::string(kTag) + host + ": " + reason);
    ApplyScore(host, -DECR_SCORE);
    SaveScores();
    if (query_) query_->isFailed = false;  // counted once
}

void NTPService::MakeServerList() {
    const auto& list = NTPServers::instance()->CurrentList();
    servers.clear();
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string& name = list[i];
        if (!UsableHostName(name)) {
            Engine::Log::Warning(std::string(kTag) + "skipped the unusable server name \"" + name + "\"");
            continue;
        }
        auto it = FindScore(name);
        if (it == scores.end()) it = scores.insert(scores.end(), {name, BASE_SCORE});
        // The score is copied, so later gains and losses affect the order only when the list is
        // next rebuilt.
        servers.push_back(NTPServer{name, it->second, static_cast<int32_t>(i)});
    }
    // Stable, so equal scores keep their settings order: 100, 111, 100 puts the second server
    // first, then the first, then the third.
    std::stable_sort(servers.begin(), servers.end(),
                     [](const NTPServer& a, const NTPServer& b) { return a.score > b.score; });
    SaveScores();
}

void NTPService::TryRequest() {
    // The old thread must be gone before requestThread_ is assigned, since assigning over a
    // joinable thread ends the process.
    ClearRequestThread();
    isRequesting = true;
    // Each server is taken off the list as it is tried; once all have had a turn, a new round
    // starts, ordered by the updated scores.
    if (servers.empty()) MakeServerList();
    if (servers.empty()) {
        Engine::Log::Error(std::string(kTag) + "no time server is configured");
        isRequesting = false;
        return;
    }
    host = servers.front().host;
    servers.erase(servers.begin());
    SaveScores();

    auto query = std::make_shared<Query>();
    query->host = host;
    query->port = NTPServers::instance()->port;
    query->timeoutSeconds = timeout;
    // A fresh random nonce per query lets Check reject a reply to any other request.
    Engine::SecureRandom::Fill(std::span(reinterpret_cast<uint8_t*>(&query->nonce), sizeof query->nonce));
    query_ = query;
    requestThread_ = std::thread(&NTPService::Request, query);
    responseRoutine = StartRoutine(DoWaitResponse());
}

void NTPService::Request(const std::shared_ptr<Query>& q) {
    // The error text is written before the flag, so the main thread reads it only once it is
    // complete.
    auto fail = [&](std::string reason) {
        q->error = std::move(reason);
        std::atomic_thread_fence(std::memory_order_seq_cst);
        q->isFailed = true;
    };
    {
        std::lock_guard lock(q->mutex);
        if (q->aborted) return;
        q->resolving = true;
    }
    std::string error;
    const auto addresses = Engine::Dns::ResolveIPv4(q->host, &error);
    Engine::UdpSocket sock = Engine::UdpSocket::Open();
    {
        std::lock_guard lock(q->mutex);
        q->resolving = false;
        if (q->aborted) return;
        if (addresses.empty()) return fail(error);
        if (!sock.isOpen()) return fail(sock.lastError());
        // Moved in under the lock, after the abort check, so ReleaseWorker never shuts down a
        // half-moved socket.
        q->sock = std::move(sock);
    }
    // Only this thread closes the socket; the main thread may shut it down to wake the receive.
    Engine::UdpSocket& s = q->sock;
    const auto request = NTPPacket::MakeRequest(q->nonce);
    std::optional<size_t> got;
    // The chain stops at the first step that fails and leaves got empty. A time-out setting below
    // 1 is raised to one second.
    if (s.Connect(Engine::UdpEndpoint{addresses.front(), q->port}) &&
        s.SetReceiveTimeout(std::chrono::milliseconds(int64_t{std::max(q->timeoutSeconds, 1)} * 1000)) &&
        s.Send(request))
        got = s.Receive(q->ntpData);
    std::string reason = s.lastError();
    {
        std::lock_guard lock(q->mutex);
        q->sock.Close();
        // An aborted query sets neither flag, as the main thread has already let it go.
        if (q->aborted) return;
    }
    if (!got) return fail(reason);
    q->length = *got;
    std::atomic_thread_fence(std::memory_order_seq_cst);
    q->isReceived = true;
}

Engine::Routine NTPService::DoWaitResponse() {
    // Its own share keeps the query alive across the waits, even if query_ is reset.
    std::shared_ptr<Query> q = query_;
    while (!q->isReceived.load() && !q->isFailed.load()) co_await Engine::NextFrame{};
    if (q->isFailed.load()) {
        Penalise(q->error);
        isRequesting = false;
        co_return;
    }
    // Taken in the frame that notices the reply, so that now() counts from there; it has no effect
    // unless the reply is accepted.
    receivedTime = Engine::Time::unscaledTimeAsDouble();
    // Limited to the bytes received, so Check measures the reply and not the whole buffer.
    std::span<const uint8_t> reply(q->ntpData.data(), q->length);
    const auto verdict = NTPPacket::Check(reply, q->nonce);
    if (verdict != NTPPacket::Verdict::Good) {
        Penalise("reply refused: " + std::string(NTPPacket::VerdictName(verdict)));
    } else {
        ntpDateTime = NTPPacket::TransmitTime(reply);
        ApplyScore(host, INCR_SCORE);
        SaveScores();
        isFetched_ = true;
    }
    isRequesting = false;
}

Engine::Routine NTPService::DoFetch() {
    // With a time-out of 3 the first request goes out after 3 s, and a reply at 3.2 s is reported
    // at 6 s. Ticks while offline or with a request still running only wait.
    co_await Engine::WaitRealSeconds(static_cast<float>(timeout));
    while (!isFetched_) {
        if (!isRequesting && DeviceUtil::CanUseInternet()) TryRequest();
        co_await Engine::WaitRealSeconds(static_cast<float>(timeout));
    }
    ClearRequestThread();
    // The callback is moved out and the handle cleared before the call, so a callback that calls
    // Fetch again neither stops this running routine nor has its new callback wiped.
    FetchCallback callback = std::move(onFetched);
    onFetched = nullptr;
    fetchRoutine = {};
    if (callback) callback(now());
}

}  // namespace Tavix
