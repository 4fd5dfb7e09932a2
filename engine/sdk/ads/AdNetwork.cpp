#include "engine/sdk/ads/AdNetwork.h"

#include <deque>
#include <memory>
#include <mutex>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/sdk/ads/AdNetworkSettings.h"
#include "engine/sdk/ads/MediationTestSuite.h"
#include "engine/widgets/UIRoot.h"

namespace Engine {
namespace {

// What the network holds for one world; made on first use, gone with the world.
struct Runtime {
    uint64_t worldId = 0;
    std::unique_ptr<AdEventThread> thread;
    bool initialized = false;
    bool pauseOnShow = false;
    std::mutex mainMutex;
    std::vector<std::function<void()>> mainWork;
};

// The recent events outlive a world (the network's thread writes them), so they sit apart.
struct RecentLog {
    std::mutex mutex;
    std::deque<std::string> lines;
};

RecentLog& Recent() {
    static RecentLog log;
    return log;
}

std::unique_ptr<Runtime>& Slot() {
    static std::unique_ptr<Runtime> runtime;
    return runtime;
}

void RunMainWork(Runtime& r) {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(r.mainMutex);
        work.swap(r.mainWork);
    }
    for (auto& w : work) w();
}

Runtime& Get() {
    auto& slot = Slot();
    World& world = World::Get();
    if (slot && slot->worldId == world.id()) return *slot;
    slot = std::make_unique<Runtime>();
    slot->worldId = world.id();
    slot->thread = std::make_unique<AdEventThread>();
    Runtime* r = slot.get();
    // Events due by this frame are raised before the frame's own work, so a stepped clock gives
    // the same order every run.
    world.AddPhaseHook(FramePhase::Input, [r] {
        r->thread->Advance(AdNetwork::Now());
        RunMainWork(*r);
    });
    world.AddTeardownHook([] { Slot().reset(); });
    return *slot;
}

}  // namespace

void AdNetwork::Initialize(std::function<void()> onComplete) {
    Runtime& r = Get();
    r.initialized = true;
    Record("network: started");
    r.thread->Post(Now(), std::move(onComplete));
}

bool AdNetwork::initialized() { return Slot() && World::Exists() && Slot()->worldId == World::Get().id() && Slot()->initialized; }

void AdNetwork::SetAppPauseOnShow(bool pause) { Get().pauseOnShow = pause; }
bool AdNetwork::appPauseOnShow() { return Get().pauseOnShow; }

void AdNetwork::OpenTestSuite() { MediationTestSuite::Open(); }

double AdNetwork::Now() { return Time::unscaledTimeAsDouble(); }

AdEventThread& AdNetwork::events() { return *Get().thread; }

void AdNetwork::PostEvent(double due, std::function<void()> work) {
    auto& slot = Slot();
    if (!slot || !World::Exists() || slot->worldId != World::Get().id()) return;
    slot->thread->Post(due, std::move(work));
    World::Get().WakeAt(due);  // a resting frame loop runs a frame when the event is due
}

void AdNetwork::PostToMain(std::function<void()> work) {
    Runtime& r = Get();
    // Comes from the network's thread; the next frame takes it (the event that posted it already
    // woke the loop for that frame).
    std::lock_guard lock(r.mainMutex);
    r.mainWork.push_back(std::move(work));
}

float AdNetwork::DrawLoadDelay() {
    auto s = AdNetworkSettings::Current();
    return s->loadDelayMin >= s->loadDelayMax ? s->loadDelayMin : Random::Range(s->loadDelayMin, s->loadDelayMax);
}

bool AdNetwork::DrawLoadFails() {
    float rate = AdNetworkSettings::Current()->loadFailRate;
    return rate > 0 && (rate >= 1 || Random::value() < rate);
}

bool AdNetwork::DrawShowFails() {
    float rate = AdNetworkSettings::Current()->showFailRate;
    return rate > 0 && (rate >= 1 || Random::value() < rate);
}

void AdNetwork::Record(const std::string& line) {
    RecentLog& log = Recent();
    std::lock_guard lock(log.mutex);
    log.lines.push_back(line);
    while (log.lines.size() > 8) log.lines.pop_front();
}

std::vector<std::string> AdNetwork::RecentEvents() {
    RecentLog& log = Recent();
    std::lock_guard lock(log.mutex);
    return {log.lines.begin(), log.lines.end()};
}

Transform* AdNetwork::OverlayParent() {
    auto* root = World::Get().FindObjectOfType<UIRoot>();
    return root ? root->transform() : nullptr;
}

}  // namespace Engine
