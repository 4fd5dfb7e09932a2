#include "engine/net/HttpClient.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

#include "engine/core/World.h"
#include "engine/net/CurlApi.h"

namespace Engine {

struct HttpOperation::Native {
    const CurlApi* curl = nullptr;  // the table that made the handles below
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    std::string reason;  // of the latest status line
    bool overCap = false;
    std::weak_ptr<HttpClient::Impl> client;

    static size_t OnBody(char* data, size_t size, size_t count, void* user);
    static size_t OnHeader(char* data, size_t size, size_t count, void* user);

    ~Native() {
        // Handles exist only once libcurl is open, made through this table.
        if (!curl) return;
        if (easy) curl->curl_easy_cleanup(easy);
        if (headers) curl->curl_slist_free_all(headers);
    }
};

struct HttpClient::Impl {
    CURLM* multi = nullptr;
    std::vector<std::shared_ptr<HttpOperation>> active;
    uint64_t worldId = 0;

    const CurlApi* curl = nullptr;

    // Opens libcurl on the first request; false with the reason when it cannot.
    bool Start(std::string& error) {
        if (multi) return true;
        curl = CurlApi::Get(error);
        if (!curl) return false;
        multi = curl->curl_multi_init();
        if (!multi) error = "libcurl could not start";
        return multi != nullptr;
    }
    ~Impl() {
        AbortAll();
        if (multi) curl->curl_multi_cleanup(multi);
    }

    std::shared_ptr<HttpOperation> Take(HttpOperation* op) {
        auto it = std::find_if(active.begin(), active.end(), [&](const auto& p) { return p.get() == op; });
        if (it == active.end()) return nullptr;
        auto keep = *it;
        active.erase(it);
        curl->curl_multi_remove_handle(multi, op->native_->easy);
        return keep;
    }

    void AbortAll() {
        auto list = std::move(active);
        active.clear();
        for (auto& op : list) {
            curl->curl_multi_remove_handle(multi, op->native_->easy);
            op->response_.result = HttpResult::Aborted;
            op->response_.errorText = "aborted";
            op->done_ = true;
        }
    }
};

namespace {

std::string Trim(std::string s) {
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
    s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
    return s;
}

// The host of a web address, lower-cased ("" when there is none).
std::string HostOf(const std::string& url) {
    size_t start = url.find("://");
    if (start == std::string::npos) return "";
    start += 3;
    size_t end = url.find_first_of("/?#", start);
    std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (size_t at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    if (!authority.empty() && authority[0] == '[') return "";  // an address, not a name
    if (size_t colon = authority.find(':'); colon != std::string::npos) authority.erase(colon);
    while (!authority.empty() && authority.back() == '.') authority.pop_back();
    std::transform(authority.begin(), authority.end(), authority.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return authority;
}

}  // namespace

// Names under .invalid never resolve (they are reserved for that), so without a proxy, which
// could still answer for them, such a request fails at once without opening libcurl at all.
bool HttpClient::NeverResolves(const std::string& url) {
    for (const char* proxy : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        if (const char* v = std::getenv(proxy); v && *v) return false;
    std::string host = HostOf(url);
    const std::string suffix = ".invalid";
    return host == "invalid" ||
           (host.size() > suffix.size() && host.compare(host.size() - suffix.size(), suffix.size(), suffix) == 0);
}

size_t HttpOperation::Native::OnBody(char* data, size_t size, size_t count, void* user) {
    auto* op = static_cast<HttpOperation*>(user);
    auto& body = op->response_.body;
    size_t n = size * count;
    int64_t cap = op->request_.maxBodyBytes;
    // Returning less than given makes libcurl stop with a write error.
    if (cap > 0 && static_cast<int64_t>(body.size() + n) > cap) return 0;
    body.insert(body.end(), data, data + n);
    return n;
}

// Header lines arrive one at a time; a status line starts a new reply (a redirect or an
// interim reply came first), so the header list restarts with it.
size_t HttpOperation::Native::OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* op = static_cast<HttpOperation*>(user);
    auto& r = op->response_;
    std::string line(data, size * count);
    if (line.rfind("HTTP/", 0) == 0) {
        r.headers.clear();
        auto first = line.find(' ');
        auto second = first == std::string::npos ? std::string::npos : line.find(' ', first + 1);
        op->native_->reason = second == std::string::npos ? "" : Trim(line.substr(second + 1));
        return size * count;
    }
    auto colon = line.find(':');
    if (colon == std::string::npos) return size * count;
    std::string name = Trim(line.substr(0, colon));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    r.headers.emplace_back(std::move(name), Trim(line.substr(colon + 1)));
    return size * count;
}

HttpOperation::HttpOperation(HttpRequest request)
    : request_(std::move(request)), native_(std::make_unique<Native>()) {}

HttpOperation::~HttpOperation() = default;

void HttpOperation::Abort() {
    if (done_) return;
    auto client = native_->client.lock();
    std::shared_ptr<HttpOperation> keep = client ? client->Take(this) : nullptr;
    response_.result = HttpResult::Aborted;
    response_.errorText = "aborted";
    done_ = true;
}

HttpClient::HttpClient() : impl_(std::make_shared<Impl>()) {}
HttpClient::~HttpClient() = default;

HttpClient& HttpClient::Shared() {
    static HttpClient client;
    client.shared_ = true;
    return client;
}

void HttpClient::AttachToWorld() {
    if (!shared_ || !World::Exists()) return;
    World& w = World::Get();
    if (impl_->worldId == w.id()) return;
    impl_->worldId = w.id();
    w.AddPhaseHook(FramePhase::Input, [this] {
        Poll();
        // Replies arrive only when polled, so the loop keeps running while any is awaited.
        if (inFlight() > 0 && World::Exists()) World::Get().KeepAwake();
    });
}

std::shared_ptr<HttpOperation> HttpClient::Send(HttpRequest request) {
    AttachToWorld();
    std::shared_ptr<HttpOperation> op(new HttpOperation(std::move(request)));
    auto& n = *op->native_;
    auto& req = op->request_;
    n.client = impl_;
    auto fail = [&](const std::string& why) {
        op->response_.result = HttpResult::NetworkError;
        op->response_.errorText = why;
        op->done_ = true;
        return op;
    };
    // libcurl would guess a scheme for an address without one and look its first part up as a
    // host name; only whole web addresses go out.
    auto lower = req.url.substr(0, 8);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower.rfind("http://", 0) != 0 && lower.rfind("https://", 0) != 0)
        return fail("Unsupported address: only http and https are fetched");
    if (NeverResolves(req.url)) return fail("Could not resolve host: " + HostOf(req.url));
    std::string error;
    if (!impl_->Start(error)) return fail("HTTP client: " + error);
    const CurlApi& c = *impl_->curl;
    n.curl = &c;
    n.easy = c.curl_easy_init();
    if (!n.easy) return fail("HTTP client: could not make a request");
    CURL* e = n.easy;
    c.curl_easy_setopt(e, CURLOPT_URL, req.url.c_str());
    c.curl_easy_setopt(e, CURLOPT_PRIVATE, op.get());
    c.curl_easy_setopt(e, CURLOPT_ERRORBUFFER, n.errorBuffer);
    c.curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // Only web addresses: a file:, ftp: or other scheme in an address (or a redirect) is refused.
    c.curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    c.curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    c.curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, req.maxRedirects > 0 ? 1L : 0L);
    c.curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(std::max(0, req.maxRedirects)));
    c.curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    c.curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    c.curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    if (req.timeoutSeconds > 0) {
        long ms = std::max(1L, static_cast<long>(req.timeoutSeconds * 1000.0));
        c.curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, ms);
        c.curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, ms);
    }
    if (req.maxBodyBytes > 0) c.curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(req.maxBodyBytes));
    c.curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &HttpOperation::Native::OnBody);
    c.curl_easy_setopt(e, CURLOPT_WRITEDATA, op.get());
    c.curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &HttpOperation::Native::OnHeader);
    c.curl_easy_setopt(e, CURLOPT_HEADERDATA, op.get());
    if (req.method == HttpMethod::Post) {
        // libcurl sends a request again by itself when a kept-alive connection turns out dead,
        // which for a POST may run it twice; a connection of its own is never such a one.
        c.curl_easy_setopt(e, CURLOPT_FRESH_CONNECT, 1L);
        c.curl_easy_setopt(e, CURLOPT_FORBID_REUSE, 1L);
        c.curl_easy_setopt(e, CURLOPT_POST, 1L);
        c.curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(req.body.size()));
        c.curl_easy_setopt(e, CURLOPT_POSTFIELDS, req.body.empty() ? "" : reinterpret_cast<const char*>(req.body.data()));
    } else {
        c.curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    }
    auto addHeader = [&](const std::string& line) {
        // A line break inside a header would start a header of the caller's choosing.
        if (line.find_first_of("\r\n") != std::string::npos) return;
        if (auto* l = c.curl_slist_append(n.headers, line.c_str())) n.headers = l;
    };
    // No "100 continue" round trip before a body.
    addHeader("Expect:");
    if (req.method == HttpMethod::Post && !req.contentType.empty()) addHeader("Content-Type: " + req.contentType);
    for (const auto& [name, value] : req.headers) addHeader(name + ": " + value);
    c.curl_easy_setopt(e, CURLOPT_HTTPHEADER, n.headers);

    if (c.curl_multi_add_handle(impl_->multi, e) != CURLM_OK) return fail("HTTP client: could not start a request");
    impl_->active.push_back(op);
    return op;
}

void HttpClient::Poll() {
    if (!impl_->multi) return;  // nothing was ever sent
    const CurlApi& c = *impl_->curl;
    int running = 0;
    c.curl_multi_perform(impl_->multi, &running);
    int left = 0;
    while (CURLMsg* msg = c.curl_multi_info_read(impl_->multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        HttpOperation* raw = nullptr;
        c.curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
        CURLcode code = msg->data.result;
        auto op = impl_->Take(raw);
        if (!op) continue;
        auto& r = op->response_;
        auto& n = *op->native_;
        long status = 0;
        c.curl_easy_getinfo(n.easy, CURLINFO_RESPONSE_CODE, &status);
        char* url = nullptr;
        c.curl_easy_getinfo(n.easy, CURLINFO_EFFECTIVE_URL, &url);
        if (url) r.effectiveUrl = url;
        if (code == CURLE_OK) {
            r.result = HttpResult::Ok;
            r.status = status;
            if (status >= 400) r.errorText = std::to_string(status) + (n.reason.empty() ? "" : " " + n.reason);
        } else {
            r.status = status;
            r.result = code == CURLE_OPERATION_TIMEDOUT                             ? HttpResult::TimedOut
                       : (code == CURLE_WRITE_ERROR || code == CURLE_FILESIZE_EXCEEDED) ? HttpResult::TooLarge
                                                                                      : HttpResult::NetworkError;
            r.errorText = n.errorBuffer[0] ? std::string(n.errorBuffer) : std::string(c.curl_easy_strerror(code));
            if (r.result == HttpResult::TooLarge) r.body.clear();
        }
        op->done_ = true;
    }
}

void HttpClient::Wait(int timeoutMs) {
    if (!impl_->active.empty() && impl_->multi)
        impl_->curl->curl_multi_poll(impl_->multi, nullptr, 0, timeoutMs, nullptr);
    Poll();
}

int HttpClient::inFlight() const { return static_cast<int>(impl_->active.size()); }

void HttpClient::AbortAll() { impl_->AbortAll(); }

Task<HttpResponse> HttpClient::Fetch(HttpRequest request, CancelToken token) {
    auto op = Send(std::move(request));
    // However the task ends (its token, the world going, the runner unwinding it at shutdown),
    // an exchange still on the wire is aborted with it.
    struct AbortOnExit {
        HttpOperation* op;
        ~AbortOnExit() { op->Abort(); }
    } abortOnExit{op.get()};
    while (!op->isDone()) {
        if (token.cancelled() || !World::Exists()) {
            op->Abort();
            throw TaskCanceled();
        }
        // A named wait: g++ 12 mishandles temporaries holding captures inside a co_await operand.
        HttpOperation* raw = op.get();
        auto wait = Tasks::WaitUntil([raw, token] { return raw->isDone() || token.cancelled(); });
        co_await wait;
    }
    co_return op->response();
}

}  // namespace Engine
