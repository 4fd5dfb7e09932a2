#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "ui/scenes/AppHooks.h"

// Application-wide flags and the one-time start-up.
struct G final {
    G() = delete;

    // The scene base owns these two (it sets them from the pause and resume reports).
    static inline bool& isFirstLoaded = Tavix::AppHooks::isFirstLoaded;
    static inline bool& isPaused = Tavix::AppHooks::isPaused;
    static inline bool isInited = false;
    static inline bool usePausePanel = false;
    static inline bool isOpenedAds = false;

    // The last texts reported by the log handler, at most MAX_LOGS; guarded by logsMutex, since
    // the handler also runs on other threads.
    static constexpr size_t MAX_LOGS = 10;
    static std::vector<std::string> logs();

    // Installs InitAppSetting as the framework's start-up hook; the executable calls it first.
    static void InstallHooks();
    // The application's one-time start-up; later calls return at once.
    static void InitAppSetting();
    // Handler of the engine's log events: reports each distinct "Stale touch" error once.
    static void OnLogMessageReceived(const std::string& condition, const std::string& stackTrace,
                                     Engine::LogLevel type);

    // Start-up steps, each run by InitAppSetting.
    static void InitAppSetting_Mobile();
    static void InitAppSetting_Mobile_Android();
    // New width and height for a screen of w x h pixels, capped to 1080 or 720 wide.
    static void CapResolution(int w, int h, int& outW, int& outH);

    // What the start-up asks of the display: frames a second and vertical-sync count, for the
    // frame loop to pace itself by, and the capped resolution through setResolution when the
    // platform layer installs it (a desktop window keeps its size).
    static inline int targetFrameRate = -1;
    static inline int vSyncCount = 1;
    static inline std::function<void(int width, int height, bool fullScreen)> setResolution;
    // The local achievements with their game glue install their start here; an empty slot is skipped.
    static inline std::function<void()> initAchievements;
    // Where the log handler reports a text (the analytics facade's custom-exception report).
    static std::function<void(const std::string& name, const std::string& reason, const std::string& stackTrace)>
        recordCustomException;

    // Undoes the start-up (log handlers removed, reported texts forgotten), so that a test can
    // run it again as a new process would.
    static void ResetForTests();

private:
    static inline std::mutex logsMutex;
    static inline std::vector<std::string> logs_;
    static inline std::vector<int> logListenerIds_;
};
