#include "engine/core/WorldLoop.h"

#include <malloc.h>

#include <algorithm>
#include <limits>
#include <thread>

#include "engine/core/World.h"

namespace Engine {
namespace {
double Seconds(WorldLoop::Clock::duration d) { return std::chrono::duration<double>(d).count(); }
}  // namespace

WorldLoop::WorldLoop(World& world, WorldLoopOptions options, std::function<void(double)> wait)
    : now([] { return Clock::now(); }),
      sleepUntil([](Clock::time_point t) { std::this_thread::sleep_until(t); }),
      releaseMemory(&WorldLoop::ReleaseFreeMemory),
      world_(world),
      options_(options),
      wait_(std::move(wait)) {}

// glibc keeps freed heap pages mapped until told otherwise.
void WorldLoop::ReleaseFreeMemory() {
    if (mallinfo2().fordblks >= kReleaseFreeBytes) malloc_trim(0);
}

double WorldLoop::StepLength(Clock::time_point t, Clock::time_point last, bool rested, bool wasPaused) const {
    if (frames_ == 0 || wasPaused) return kFrameSeconds;
    double elapsed = std::max(0.0, Seconds(t - last));
    // Nothing moved while the loop slept, so the whole rest can pass at once.
    if (rested) return elapsed;
    if (options_.fixedStep) return kFrameSeconds;
    return std::min(elapsed, kMaxStep);
}

long WorldLoop::Run() {
    const auto tick = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameSeconds));
    auto last = now();
    auto nextTick = last;
    bool rested = false, wasPaused = false;
    frames_ = 0;
    long releasedAt = 0;  // frames run when memory was last released
    auto lastRelease = last - std::chrono::duration_cast<Clock::duration>(
                                  std::chrono::duration<double>(kReleaseIntervalSeconds));
    auto release = [&](Clock::time_point at) {
        releaseMemory();
        releasedAt = frames_;
        lastRelease = at;
    };
    while (options_.frames < 0 || frames_ < options_.frames) {
        auto t = now();
        double dt = StepLength(t, last, rested, wasPaused);
        last = t;
        world_.Step(static_cast<float>(dt));
        ++frames_;
        if (world_.quitRequested()) break;
        if (!options_.paced) continue;

        rested = false;
        wasPaused = world_.paused();
        double need = 0.0;
        if (options_.frames < 0) need = wasPaused ? std::numeric_limits<double>::infinity() : world_.SecondsUntilNeeded();
        // Decided after the whole frame: what changed after its drawing still gets a frame.
        if (need > 0.0 && !wasPaused && world_.ShownFrameStale()) need = 0.0;
        nextTick += tick;
        auto after = now();
        if (nextTick < after) nextTick = after;
        if (need <= 0.0) {
            if (releaseMemory && Seconds(after - lastRelease) >= kBusyReleaseIntervalSeconds &&
                Seconds(nextTick - after) >= kReleaseSlackSeconds)
                release(after);
            sleepUntil(nextTick);
            continue;
        }
        if (need >= kReleaseRestSeconds && frames_ > releasedAt && releaseMemory &&
            Seconds(after - lastRelease) >= kReleaseIntervalSeconds)
            release(after);
        // At rest: no sooner than the next tick, so frames stay at most 60 a second.
        wait_(std::max(need, Seconds(nextTick - after)));
        rested = !wasPaused;
        nextTick = now();
    }
    return frames_;
}

}  // namespace Engine
