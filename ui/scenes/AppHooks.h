#pragma once
#include <functional>

namespace Tavix {

// Calls from the UI framework up into the game and the platform services. Those layers sit
// above this one, so they install their functions here at start-up; an empty slot is skipped.
struct AppHooks final {
    AppHooks() = delete;

    // The application's one-time start-up; every scene object runs it when it wakes.
    static inline std::function<void()> initAppSetting;
    // Forgets the game-services sign-in handlers; every scene change runs it first.
    static inline std::function<void()> clearLoginHandle;

    // Application flags written by the scene object base and read by the game: the first resume
    // report of the process is still to come, and the application is in the background.
    static inline bool isFirstLoaded = true;
    static inline bool isPaused = false;
};

}  // namespace Tavix
