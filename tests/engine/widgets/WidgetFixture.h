/*
 * Base for widget tests: SetUp clears the input and localization state that outlives a single
 * test, then makes a camera for a window of known size. Tests build panels and widgets with the
 * helpers, send touches in canvas coordinates, and step the world to let components run. The touch
 * helpers convert to window pixels and hand the event straight to UICamera. Recorders attached to
 * objects write what they receive into one log, which tests compare as text.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/UICamera.h"
#include "engine/widgets/UIEventHandler.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIScrollView.h"
#include "engine/widgets/UIWidget.h"

namespace Engine::testing {

// Writes every notification it gets into a shared log as "<object>:<event>".
class Recorder : public Component, public UIEventHandler {
public:
    // While this is null, notifications are dropped; Record points it at the fixture's log.
    std::vector<std::string>* log = nullptr;
    void Put(const std::string& e) {
        if (log) log->push_back(gameObject()->name() + ":" + e);
    }
    void OnPress(bool p) override { Put(p ? "press" : "release"); }
    void OnClick() override { Put("click"); }
    void OnDoubleClick() override { Put("double"); }
    void OnDragStart() override { Put("dragstart"); }
    // The casts cut toward zero, so a movement of (2.9, -0.5) is logged as "drag 2,0".
    void OnDrag(Vector2 d) override { Put("drag " + std::to_string(static_cast<int>(d.x)) + "," + std::to_string(static_cast<int>(d.y))); }
    void OnDragEnd() override { Put("dragend"); }
    // A drop without an object is logged as "drop -" rather than reading a name through null.
    void OnDrop(GameObject* g) override { Put("drop " + (g ? g->name() : std::string("-"))); }
    void OnHover(bool h) override { Put(h ? "hover" : "unhover"); }
    void OnScroll(float) override { Put("scroll"); }
    void OnKey(KeyCode k) override { Put("key " + std::to_string(k)); }
};

// A UI camera over a 1080 x 1920 window, one unit per pixel, canvas centre at the origin.
class WidgetTest : public ::testing::Test {
protected:
    // A fixture that overrides SetUp must call this one before it builds anything. The world is a
    // member, so it already exists when the camera object is created.
    void SetUp() override {
        Log::SetEcho(false);
        UICamera::ResetInput();
        UICamera::fallThrough(nullptr);
        UICamera::genericEventHandler(nullptr);
        Localization::Reset();
        auto* go = GameObject::Create("UICamera");
        cam = go->AddComponent<UICamera>();
        // Px assumes this size: its 540 and 960 are half the width and height. Change them
        // together, or touches land off their targets.
        cam->screenSize({1080, 1920});
    }
    void TearDown() override {
        UICamera::ResetInput();
        Localization::Reset();
    }

    // Window pixel over a canvas point.
    static Vector2 Px(float x, float y) { return {540.0f + x, 960.0f - y}; }

    // Canvas y grows upward and window y downward, so Down(100, 200) presses pixel (640, 760).
    // Down, MoveTo and Up share the same default id and source, so calls without them describe a
    // single finger.
    static void Down(float x, float y, int id = 0, UIInputEvent::Source s = UIInputEvent::Source::Touch) {
        UICamera::ProcessEvent(UIInputEvent::Down(s, id, Px(x, y)));
    }
    static void Up(float x, float y, int id = 0, UIInputEvent::Source s = UIInputEvent::Source::Touch) {
        UICamera::ProcessEvent(UIInputEvent::Up(s, id, Px(x, y)));
    }
    static void MoveTo(float x, float y, int id = 0, UIInputEvent::Source s = UIInputEvent::Source::Touch) {
        UICamera::ProcessEvent(UIInputEvent::Move(s, id, Px(x, y)));
    }
    static void Tap(float x, float y) {
        Down(x, y);
        Up(x, y);
    }

    UIPanel* Panel(const std::string& name, int depth, Transform* parent = nullptr) {
        auto* go = GameObject::Create(name, parent);
        auto* p = go->AddComponent<UIPanel>();
        p->depth(depth);
        return p;
    }
    // A vertical scroll view on a panel that clips 400 x 500 at the origin with hard edges.
    UIScrollView* VerticalScrollView() {
        auto* p = Panel("scroll", 1);
        p->clipping(UIPanel::Clipping::SoftClip);
        p->clipSoftness({0, 0});
        // The first two numbers are the centre, so the clip spans x from -200 to 200 and y from
        // -250 to 250.
        p->SetRect(0, 0, 400, 500);
        auto* v = p->gameObject()->AddComponent<UIScrollView>();
        v->movement = UIScrollView::Movement::Vertical;
        return v;
    }
    // W picks the widget class, such as UILabel, and must offer SetDimensions, depth and
    // raycastTarget as UIWidget does.
    template <class W = UIWidget>
    W* Widget(const std::string& name, Transform* parent, Vector3 pos, int w, int h, int depth = 0, bool hit = true) {
        auto* go = GameObject::Create(name, parent);
        go->transform()->localPosition(pos);
        auto* wd = go->AddComponent<W>();
        wd->SetDimensions(w, h);
        wd->depth(depth);
        wd->raycastTarget = hit;
        return wd;
    }
    // All recorders of a test share one log, so the order of events across different objects can
    // be checked too.
    Recorder* Record(GameObject* go) {
        auto* r = go->AddComponent<Recorder>();
        r->log = &log;
        return r;
    }

    World world;
    UICamera* cam = nullptr;
    std::vector<std::string> log;
};

}  // namespace Engine::testing
