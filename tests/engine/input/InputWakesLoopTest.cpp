#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/core/WorldLoop.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Texture.h"
#include "engine/widgets/UICamera.h"
#include "engine/widgets/UIEventHandler.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UITexture.h"
#include "support/SoftwareBackend.h"

using namespace Engine;

namespace {

struct Clickable : Component, UIEventHandler {
    std::function<void()> onClick;
    void OnClick() override {
        if (onClick) onClick();
    }
};

// Quits a loop that never comes to rest, so such a fault fails the test instead of hanging it.
struct Watchdog : Component {
    int frames = 0;
    void Update() override {
        if (++frames >= 200) World::Get().Quit();
    }
};

Routine AfterFrameEnds(int ends, std::function<void()> then) {
    for (int i = 0; i < ends; ++i) co_await EndOfFrame{};
    then();
}

// The real loop over SDL's software renderer on a clock of its own. The first rest ends with a
// click on the button; the second ends the run. What the window shows is recorded at each
// presented frame.
class ClickScene {
public:
    explicit ClickScene(std::function<void(ClickScene&)> onClick) {
        Log::SetEcho(false);
        UICamera::ResetInput();
        UICamera::fallThrough(nullptr);
        display = std::make_unique<Display>(TestSupport::SoftwareBackend(216, 384));
        // Presses on widgets are no gestures, so the recogniser asks for no frames of its own.
        InputSystem::Get().gestureFilter = [](const PointerEvent&) { return false; };
        GameObject* go = GameObject::Create("UICamera");
        go->transform()->position({0, 0, -10});
        go->AddComponent<UICamera>();
        go->AddComponent<Camera>()->fitWidth = Camera::kUiWidth;
        auto* panel = GameObject::Create("panel")->AddComponent<UIPanel>();
        label = Child<UILabel>("label", panel, {0, 500, 0}, 800, 200);
        label->fontSize(120);
        label->text("BEFORE");
        box = Child<UITexture>("box", panel, {0, -500, 0}, 300, 300);
        box->texture(std::make_shared<Texture>(4, 4, Color32(0, 200, 0)));
        auto* face = Child<UITexture>("button", panel, {0, 0, 0}, 400, 200);
        face->texture(std::make_shared<Texture>(4, 4, Color32(0, 0, 220)));
        face->raycastTarget = true;
        button = face->gameObject()->AddComponent<Clickable>();
        button->onClick = [this, onClick = std::move(onClick)] { onClick(*this); };
        GameObject::Create("watchdog")->AddComponent<Watchdog>();
        Ref<UITexture> boxRef(box);
        display->onFrameDrawn = [this, boxRef] { shown.push_back(label->text() + (boxRef ? " +box" : "")); };
    }
    ~ClickScene() { UICamera::ResetInput(); }

    // Runs the loop as the app does; returns the frames it stepped.
    long Run() {
        bool clicked = false;
        WorldLoop loop(world, {}, [&](double s) {
            waits.push_back(s);
            shownAtRest.push_back(shown.empty() ? "" : shown.back());
            if (std::isinf(s)) {
                if (clicked) World::Get().Quit();
                else Click();
                clicked = true;
                return;
            }
            t += std::chrono::duration_cast<WorldLoop::Clock::duration>(std::chrono::duration<double>(s));
        });
        loop.now = [this] { return t; };
        loop.sleepUntil = [this](WorldLoop::Clock::time_point until) {
            if (until > t) t = until;
        };
        return loop.Run();
    }

    World world;
    std::unique_ptr<Display> display;
    UILabel* label = nullptr;
    UITexture* box = nullptr;
    Clickable* button = nullptr;
    std::vector<double> waits;
    std::vector<std::string> shown;
    std::vector<std::string> shownAtRest;  // what the window shows at each rest

private:
    template <class W>
    W* Child(const std::string& name, UIPanel* panel, Vector3 pos, int w, int h) {
        auto* go = GameObject::Create(name, panel->transform());
        go->transform()->localPosition(pos);
        auto* widget = go->AddComponent<W>();
        widget->SetDimensions(w, h);
        widget->raycastTarget = false;
        return widget;
    }
    // A mouse click on the canvas centre, as the window would report it.
    void Click() {
        PointerEvent e;
        e.source = PointerEvent::Source::Mouse;
        e.position = {108, 192};
        e.type = PointerEvent::Type::Down;
        e.pressed = true;
        InputSystem::Get().Inject(e);
        e.type = PointerEvent::Type::Up;
        e.pressed = false;
        InputSystem::Get().Inject(e);
    }

    WorldLoop::Clock::time_point t{};
};

TEST(InputWakesLoopTest, WhatAClickChangesIsShownBeforeTheLoopRests) {
    auto setText = [](ClickScene& s) { s.label->text("AFTER"); };
    struct Case {
        const char* name;
        std::function<void(ClickScene&)> onClick;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"text set by the click", setText, "AFTER +box"},
        {"text set at the frame's end",
         [setText](ClickScene& s) { s.button->StartRoutine(AfterFrameEnds(1, [&s, setText] { setText(s); })); },
         "AFTER +box"},
        {"text set two frames later, at the frame's end",
         [setText](ClickScene& s) { s.button->StartRoutine(AfterFrameEnds(3, [&s, setText] { setText(s); })); },
         "AFTER +box"},
        {"widget destroyed after the frame", [](ClickScene& s) { Destroy(s.box->gameObject()); }, "BEFORE"},
        {"nothing changed", [](ClickScene&) {}, "BEFORE +box"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClickScene scene(c.onClick);
        long frames = scene.Run();
        // It comes to rest twice (before the click and after it), each time showing the world.
        ASSERT_EQ(scene.waits.size(), 2u);
        EXPECT_TRUE(std::isinf(scene.waits.back()));
        EXPECT_EQ(scene.shownAtRest, (std::vector<std::string>{"BEFORE +box", c.expected}));
        EXPECT_LE(frames, 9);  // a handful of frames
    }
}

}  // namespace
