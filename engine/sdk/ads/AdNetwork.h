#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/sdk/ads/AdEventThread.h"

namespace Engine {

class Transform;

// The stand-in ad network: started once, then its banner, interstitial and rewarded ads load
// after a short random delay and raise their events from the network's own thread. Everything
// here but the events runs on the main thread. The network lives with the world it started in.
class AdNetwork final {
public:
    AdNetwork() = delete;

    // Starts the network; `onComplete` is raised on the network's thread once it is ready.
    static void Initialize(std::function<void()> onComplete);
    static bool initialized();
    // Whether the game asked to be paused while a full-screen ad shows. The desktop keeps
    // running (the ad counts down on the frame clock), so the request is only kept.
    static void SetAppPauseOnShow(bool pause);
    static bool appPauseOnShow();

    // Opens the developer screen with the network's state and its failure switches.
    static void OpenTestSuite();

    // Seconds on the ad clock: real time since start-up, as the frame loop reports it.
    static double Now();
    // The network's thread of the running world (started on first use).
    static AdEventThread& events();
    // Posts `work` for the network's thread at `due` on the ad clock; dropped when the network is
    // not running (its world is gone or going), so late views never start it again.
    static void PostEvent(double due, std::function<void()> work);
    // Runs `work` on the main thread at the start of the next frame.
    static void PostToMain(std::function<void()> work);

    // Draws made on the main thread from the settings.
    static float DrawLoadDelay();
    static bool DrawLoadFails();
    static bool DrawShowFails();

    // The last events of every ad, newest last, for the test suite ("VIDEO ad-unit: loaded").
    static void Record(const std::string& line);
    static std::vector<std::string> RecentEvents();

    // Where full-screen ads and the banner are drawn: the scene's UI root when there is one.
    static Transform* OverlayParent();
};

}  // namespace Engine
