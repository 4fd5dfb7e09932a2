#pragma once

// A small scene built from the widget toolkit, shown while the game's own screens do not exist:
// a panel, a title, a crate, a button that counts its presses with a sound, and a button that
// cycles the playable languages.
struct Showcase final {
    Showcase() = delete;
    static constexpr const char* kSceneName = "Showcase";
    // Registers the scene builder with the scene manager.
    static void Register();
};
