#pragma once

// The engine scenes "Splash" and "Title": each a UI root with its camera, the input blocker, the
// loading screen and the scene's panel as the navigator's root panel, and the scene object.
struct TitleScenes final {
    TitleScenes() = delete;
    static constexpr const char* kSplash = "Splash";
    static constexpr const char* kTitle = "Title";
    // Registers the templates and the two scene builders.
    static void Register();
};
