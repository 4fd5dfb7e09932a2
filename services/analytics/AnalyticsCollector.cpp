/*
 * Lines enter through Take on any thread and wait in a queue guarded by mutex_, along with the
 * drop count. Update, run by the frame hook, first settles a finished request through Finish, then
 * may move a batch out of the queue and post it. The request, its lines and the send times belong
 * to the main thread and need no lock.
 */
#include "services/analytics/AnalyticsCollector.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/net/HttpClient.h"

namespace Tavix {

// The frame hook outlives neither the collector nor its world.
struct AnalyticsCollector::Hook {
    AnalyticsCollector* owner = nullptr;
    // Tells the hooked world from a later one, so the destructor does not remove a hook number
    // from the wrong world.
    uint64_t worldId = 0;
    int phaseHook = -1;
    bool worldGone = false;
};

AnalyticsCollector::AnalyticsCollector(Settings settings) : settings_(std::move(settings)) {
    // Without a world hook_ stays null and nothing calls Update by itself; the owner must do so.
    if (!Engine::World::Exists()) return;
    auto& world = Engine::World::Get();
    hook_ = std::make_shared<Hook>();
    hook_->owner = this;
    hook_->worldId = world.id();
    // The callbacks hold the Hook weakly, so they do not keep it alive and do nothing once the
    // collector is gone.
    std::weak_ptr<Hook> weak = hook_;
    hook_->phaseHook = world.AddPhaseHook(Engine::FramePhase::Update, [weak] {
        if (auto h = weak.lock(); h && h->owner) h->owner->Update(Engine::Time::unscaledTimeAsDouble());
    });
    world.AddTeardownHook([weak] {
        if (auto h = weak.lock()) h->worldGone = true;
    });
}

AnalyticsCollector::~AnalyticsCollector() {
    if (inFlight_) inFlight_->Abort();
    if (!hook_) return;
    hook_->owner = nullptr;
    if (!hook_->worldGone && Engine::World::Exists() && Engine::World::Get().id() == hook_->worldId)
        Engine::World::Get().RemovePhaseHook(hook_->phaseHook);
}

void AnalyticsCollector::Take(const std::vector<std::string>& lines) {
    std::lock_guard lock(mutex_);
    for (const auto& l : lines) pending_.push_back(l);
    // The oldest lines go first: with a limit of 5000, 4990 waiting and 30 arriving, 20 are
    // dropped and counted.
    while (pending_.size() > settings_.maxPendingLines) {
        pending_.pop_front();
        ++dropped_;
    }
}

size_t AnalyticsCollector::pending() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

uint64_t AnalyticsCollector::droppedLines() const {
    std::lock_guard lock(mutex_);
    return dropped_;
}

void AnalyticsCollector::Update(double now) {
    if (inFlight_) {
        if (!inFlight_->isDone()) return;
        failing_ = !Finish();
        // The wait after a failure runs from the answer, not from the moment of sending.
        if (failing_) lastSend_ = now;
    }
    // Negative means no send yet, so the first call starts the interval.
    if (lastSend_ < 0) lastSend_ = now;
    // After a failure the next attempt waits the whole interval, however many lines wait.
    if (failing_ && now - lastSend_ < settings_.intervalSeconds) return;
    std::vector<std::string> batch;
    {
        std::lock_guard lock(mutex_);
        if (pending_.empty()) return;
        // An empty queue leaves lastSend_ alone: with a 30 second interval and the last send at
        // 10, a line arriving at 50 goes out on the next update.
        bool due = pending_.size() >= settings_.batchLines || now - lastSend_ >= settings_.intervalSeconds;
        if (!due) return;
        size_t n = std::min(pending_.size(), std::max<size_t>(settings_.batchLines, 1));
        batch.assign(std::make_move_iterator(pending_.begin()), std::make_move_iterator(pending_.begin() + n));
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(n));
    }
    lastSend_ = now;
    Engine::HttpRequest request;
    request.method = Engine::HttpMethod::Post;
    request.url = settings_.url;
    request.contentType = "application/x-ndjson";
    request.SetHeader("X-Api-Key", settings_.apiKey);
    for (const auto& line : batch) {
        request.body.insert(request.body.end(), line.begin(), line.end());
        request.body.push_back('\n');
    }
    // Kept until the answer comes, because a failed post puts these lines back.
    inFlightLines_ = std::move(batch);
    inFlight_ = Engine::HttpClient::Shared().Send(std::move(request));
}

bool AnalyticsCollector::Finish() {
    const Engine::HttpResponse& reply = inFlight_->response();
    if (reply.ok()) {
        sent_ += inFlightLines_.size();
        warned_ = false;
    } else {
        if (!warned_)
            Engine::Log::Warning("[TAVIX::AnalyticsCollector] Update:: upload failed, will retry: " + reply.errorText);
        warned_ = true;
        // Back to the front, oldest first, within the limit.
        std::lock_guard lock(mutex_);
        // If A and B failed while C waits, the queue becomes A, B, C; a limit of 2 then drops A.
        pending_.insert(pending_.begin(), std::make_move_iterator(inFlightLines_.begin()),
                        std::make_move_iterator(inFlightLines_.end()));
        while (pending_.size() > settings_.maxPendingLines) {
            pending_.pop_front();
            ++dropped_;
        }
    }
    // Read before the reset below, since `reply` refers into the request.
    bool ok = reply.ok();
    inFlightLines_.clear();
    inFlight_.reset();
    return ok;
}

}  // namespace Tavix
