#pragma once
#include <chrono>
#include <cstddef>
#include <functional>

namespace Engine {

class World;

struct WorldLoopOptions {
    long frames = -1;        // stop after this many frames; negative: until the world quits
    bool fixedStep = false;  // every frame that follows another is 1/60 s of game time
    bool paced = true;       // keep to real time and sleep at rest; false runs frames back to back
};

// Runs the world's frames. Paced, it steps at most 60 frames a second and, when the world needs
// no frame (World::SecondsUntilNeeded) and the frame on screen is up to date (World::ShownFrameStale),
// waits for an event or the next wake time instead; the frame after such a rest advances the
// clocks by the real time slept. A paused world (a hidden
// window) waits for events only, and its paused time is not game time. With a frame count every
// frame is stepped (no rest), so a count of frames is a known span of game time.
class WorldLoop {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    // Longest step while frames follow one another: a stall must not make the game jump.
    static constexpr double kMaxStep = 0.1;

    // wait(seconds) returns once that long has passed (infinity: no limit) or earlier when an
    // event arrives.
    WorldLoop(World& world, WorldLoopOptions options, std::function<void(double)> wait);

    // Runs until the world quits or the frame count is reached; returns the frames run.
    long Run();
    long framesRun() const { return frames_; }

    // The clock and the pacing sleep; tests replace them.
    std::function<Clock::time_point()> now;
    std::function<void(Clock::time_point)> sleepUntil;
    // Hands memory freed while busy back to the system at quiet moments: when a rest of at least
    // kReleaseRestSeconds begins after frames were run, at most once per kReleaseIntervalSeconds,
    // and, while frames follow one another without rest (a game in play), at most once per
    // kBusyReleaseIntervalSeconds in a frame that leaves kReleaseSlackSeconds before the next tick.
    // Tests replace it; the default is ReleaseFreeMemory.
    std::function<void()> releaseMemory;
    static constexpr double kReleaseRestSeconds = 0.2;
    static constexpr double kReleaseIntervalSeconds = 2.0;
    static constexpr double kBusyReleaseIntervalSeconds = 5.0;
    static constexpr double kReleaseSlackSeconds = 0.008;
    // Gives the allocator's free pages back once at least this much lies free in it (a screen
    // change's picture and sound work leaves megabytes; a game in play, text pictures coming and
    // going, leaves a megabyte or two every minute). Kept below a megabyte: short of it, the
    // free pages of a game in play would stay with the game however long it runs.
    static constexpr size_t kReleaseFreeBytes = size_t{1} << 18;
    static void ReleaseFreeMemory();

private:
    double StepLength(Clock::time_point t, Clock::time_point last, bool rested, bool wasPaused) const;

    World& world_;
    WorldLoopOptions options_;
    std::function<void(double)> wait_;
    long frames_ = 0;
};

}  // namespace Engine
