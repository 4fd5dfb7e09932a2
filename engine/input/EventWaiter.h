#pragma once

namespace Engine {

// Where the frame loop sleeps at rest. A wait ends when a window event is queued (while SDL's
// video runs), when any thread calls Wake, when a quit signal arrives, or when the time is up.
// One per process, as signals are.
struct EventWaiter final {
    EventWaiter() = delete;

    // Seconds may be infinity (no limit).
    static void Wait(double seconds);
    // Ends the current or the next wait at once; safe from any thread.
    static void Wake();

    // SIGINT and SIGTERM mark a quit (quitSignalled) and end the wait. For runs without a
    // window: with one, SDL turns them into its own quit event.
    static void CatchQuitSignals();
    static bool quitSignalled();
};

}  // namespace Engine
