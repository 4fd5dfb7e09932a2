#pragma once
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "SceneDemoContent.h"
#include "ui/scenes/AppHooks.h"

// A world with the demo content registered and the navigator's process-wide state reset.
class UiWorld : public ::testing::Test {
protected:
    UiWorld() {
        Engine::Log::SetEcho(false);
        demo::ResetNavigationState();
        demo::RegisterContent();
        Tavix::AppHooks::isFirstLoaded = true;
        Tavix::AppHooks::isPaused = false;
    }
    void Frame(float dt = 1.0f / 60.0f) { world.Step(dt); }
    void Frames(int n, float dt = 1.0f / 60.0f) { world.Steps(n, dt); }

    Engine::World world;
    Engine::LogCapture logs;
};
