/*
 * Checks widget components for layout, generated geometry, button states and toggles, mostly by
 * reading positions, quad counts and active flags right after a call. Frames are stepped only
 * where a component needs its first frame before it reacts, or where a tween or a per-frame update
 * is the subject. Screen size and the banner delegate are static, so the fixture restores both
 * after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/widgets/TweenColor.h"
#include "engine/widgets/UIGrid.h"
#include "engine/widgets/UIToggle.h"
#include "engine/widgets/UIWidget.h"
#include "ui/widgets/UIButton2.h"
#include "ui/widgets/UIButtonToggleTarget.h"
#include "ui/widgets/UIButtonWidget.h"
#include "ui/list/UIGridReposition.h"
#include "ui/widgets/UIRoundSprite.h"
#include "ui/widgets/UISpan.h"
#include "ui/widgets/UIToggledComponents2.h"

using namespace Tavix;
using Engine::GameObject;
using State = Engine::UIButtonColor::State;

namespace {

class WidgetCompTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        // The delegate belongs to the whole process and several tests replace it, so the one found
        // here is kept for TearDown.
        savedBanner = UISpan::hasBanner;
    }
    void TearDown() override {
        UISpan::hasBanner = savedBanner;
        Engine::Screen::SetSize(1080, 1920);
    }
    GameObject* Child(GameObject* parent, const char* name) { return GameObject::Create(name, parent->transform()); }

    // Makes a span whose offset is worked out on activation, so type, spans and position have to
    // be in place before that. x = 30 and z = 4 are deliberately not zero: the span is expected to
    // reset both.
    UISpan* Span(UISpan::SpanType type, bool banner, float y = 0.0f) {
        auto* go = GameObject::Create("span");
        go->SetActive(false);
        go->transform()->localPosition({30, y, 4});
        auto* s = go->AddComponent<UISpan>();
        s->type = type;
        s->isBannerLocation = banner;
        s->extraSpan = 10;
        s->aosWideExtraSpan = 5;
        go->SetActive(true);
        return s;
    }

    Engine::World world;
    UISpan::HasBannerDelegate savedBanner;
};

// The bottom offset of 229 is made up of 10 extra, 144 for the banner and 75 for the tall screen;
// a top span takes 10 + 5 = 15 and moves down. The 144 can be read off the next test, where 154 =
// 10 + 144.
TEST_F(WidgetCompTest, SpanOnATallScreen) {
    Engine::Screen::SetSize(1080, 2280);
    UISpan::hasBanner = [] { return true; };
    auto* bottom = Span(UISpan::SpanType::bottom, true, -800);
    EXPECT_FLOAT_EQ(bottom->offsetY, 229);
    EXPECT_EQ(bottom->transform()->localPosition(), (Engine::Vector3{0, -800 + 229, 0}));
    UISpan::hasBanner = [] { return false; };
    auto* top = Span(UISpan::SpanType::top, false, 900);
    EXPECT_FLOAT_EQ(top->transform()->localPosition().y, 900 - 15);
    // Applying again gives the same place.
    top->Apply();
    top->Apply();
    EXPECT_FLOAT_EQ(top->transform()->localPosition().y, 900 - 15);
    // The banner binding hides the banner: the span drops its height.
    bottom->Apply(false);
    EXPECT_FLOAT_EQ(bottom->transform()->localPosition().y, -800 + 85);
}

// The tall-screen part needs a height of more than twice the width. 2160 is exactly 2 * 1080, so
// the bottom span gets 10 + 144 and the top one only its 10.
TEST_F(WidgetCompTest, SpanOnAScreenOfExactlyTwiceItsWidthAddsNoTallScreenPart) {
    Engine::Screen::SetSize(1080, 2160);
    UISpan::hasBanner = [] { return true; };
    EXPECT_FLOAT_EQ(Span(UISpan::SpanType::bottom, true)->offsetY, 154);
    EXPECT_FLOAT_EQ(Span(UISpan::SpanType::top, false)->offsetY, 10);
    Engine::Screen::SetSize(0, 0);  // no window yet: no tall-screen part, no division by zero
    EXPECT_FLOAT_EQ(Span(UISpan::SpanType::top, false)->offsetY, 10);
}

TEST_F(WidgetCompTest, RoundSpriteSlices) {
    struct Case {
        float round;
        size_t quads;
    };
    // Quads come to 2 * slices + 1, a strip per slice on each side and one middle piece: 0.5 gives
    // 1 slice, 7 gives 4. Radii 100 and 250 both give 20, so the number of slices has an upper
    // limit.
    for (Case c : {Case{7, 9}, Case{100, 41}, Case{0.5f, 3}, Case{250, 41}}) {
        Engine::UIGeometry geo;
        UIRoundSprite::RoundFill(geo, {-50, -20, 50, 20}, {0, 0, 1, 1}, c.round, Engine::Color32(Engine::Color::white()));
        EXPECT_EQ(geo.quadCount(), c.quads) << c.round;
    }
    // One slice cuts each corner straight: the first quad runs from the corner's cut to the full height.
    Engine::UIGeometry geo;
    UIRoundSprite::RoundFill(geo, {0, 0, 100, 40}, {0, 0, 1, 1}, 0.5f, Engine::Color32(Engine::Color::white()));
    EXPECT_FLOAT_EQ(geo.verts[0].x, 0.0f);
    EXPECT_FLOAT_EQ(geo.verts[0].y, 0.5f);
    EXPECT_FLOAT_EQ(geo.verts[2].x, 0.5f);
    EXPECT_FLOAT_EQ(geo.verts[2].y, 40.0f);
    // Texture coordinates follow the position across the width: 0.5 / 100 = 0.005.
    EXPECT_FLOAT_EQ(geo.uvs[2].x, 0.005f);
    // The right side mirrors the left.
    EXPECT_FLOAT_EQ(geo.verts[8].x, 100.0f);
    EXPECT_FLOAT_EQ(geo.verts[10].x, 99.5f);

    Engine::UIGeometry none;
    // Left and right are equal, so there is no area and nothing is added.
    UIRoundSprite::RoundFill(none, {10, 0, 10, 40}, {0, 0, 1, 1}, 5, Engine::Color32(Engine::Color::white()));
    EXPECT_EQ(none.quadCount(), 0u);
}

// A new sprite has no radius and draws a single quad. Changing radius, type or size must show in
// the next geometry() call without a frame.
TEST_F(WidgetCompTest, RoundSpriteDrawsAsAPlainSpriteWithoutARadiusOrWhenNotSimple) {
    auto* s = GameObject::Create("s")->AddComponent<UIRoundSprite>();
    s->SetDimensions(100, 40);
    EXPECT_EQ(s->geometry().quadCount(), 1u);
    s->round(7);
    EXPECT_EQ(s->geometry().quadCount(), 9u);
    s->type(Engine::UIBasicSprite::Type::Filled);
    // Only rules out the rounded shape; how many quads a filled sprite needs is not this test's
    // concern.
    EXPECT_NE(s->geometry().quadCount(), 9u);
    s->type(Engine::UIBasicSprite::Type::Simple);
    // Zero width leaves nothing to draw even though the radius is still 7.
    s->SetDimensions(0, 40);
    EXPECT_EQ(s->geometry().quadCount(), 0u);
}

// Each state shows its own object and hides the others. States are set in a row on one button, so
// an object left on from the state before would be noticed.
TEST_F(WidgetCompTest, ButtonWidgetShowsExactlyOneObject) {
    auto* go = GameObject::Create("btn");
    go->AddComponent<Engine::UIWidget>();
    auto* b = go->AddComponent<UIButtonWidget>();
    b->normalWidget = Child(go, "normal");
    b->pressedWidget = Child(go, "pressed");
    b->disabledWidget = Child(go, "disabled");
    // Order of the flags: normal, pressed, disabled.
    auto shown = [&] {
        return std::vector<bool>{b->normalWidget->activeSelf(), b->pressedWidget->activeSelf(),
                                 b->disabledWidget->activeSelf()};
    };
    b->SetState(State::Hover, true);  // no hover object: the normal one
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    b->SetState(State::Pressed, true);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    b->SetState(State::Disabled, true);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    b->SetState(State::Normal, true);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
}

// Switching the component off while hovered has to undo the hover completely: state back to
// Normal, colour tween stopped and the original colour back at once, as no further frame would
// finish the job.
TEST_F(WidgetCompTest, Button2SwitchedOffWhileHoveredReturnsToNormal) {
    auto* go = GameObject::Create("btn");
    auto* w = go->AddComponent<Engine::UIWidget>();
    w->color(Engine::Color(0.2f, 0.4f, 0.6f, 1));
    auto* b = go->AddComponent<UIButton2>();
    b->normalWidget = Child(go, "normal");
    b->disabledWidget = Child(go, "disabled");
    b->SetState(State::Disabled, true);
    EXPECT_FALSE(b->normalWidget->activeSelf());
    EXPECT_TRUE(b->disabledWidget->activeSelf());
    // Not immediate this time, so the colour goes through a tween; with no hover object the normal
    // one is shown.
    b->SetState(State::Hover, false);
    EXPECT_TRUE(b->normalWidget->activeSelf());
    EXPECT_FALSE(b->disabledWidget->activeSelf());
    world.Step(0.05f);  // the hover colour tween is under way
    b->enabled(false);
    EXPECT_EQ(b->state(), State::Normal);
    auto* tc = go->GetComponent<Engine::TweenColor>();
    ASSERT_NE(tc, nullptr);
    EXPECT_FALSE(tc->enabled());
    // Blue as authored above, not a value from halfway through the tween.
    EXPECT_FLOAT_EQ(w->color().b, 0.6f);

    // Switched off while disabled: nothing happens.
    b->enabled(true);
    b->SetState(State::Disabled, true);
    // Returning to Normal here would make a disabled button look usable.
    b->enabled(false);
    EXPECT_EQ(b->state(), State::Disabled);
}

// The two lists are opposites: on activates the first and deactivates the second, off does the
// reverse.
TEST_F(WidgetCompTest, ToggleTargetAndToggledLists) {
    auto* go = GameObject::Create("toggle");
    go->SetActive(false);
    go->AddComponent<Engine::UIWidget>();
    auto* toggle = go->AddComponent<Engine::UIToggle>();
    auto* tc = go->AddComponent<UIToggledComponents2>();
    auto* on = GameObject::Create("on");
    auto* off = GameObject::Create("off");
    tc->activate = {on};
    tc->deactivate = {off};
    go->SetActive(true);
    world.Step(1 / 60.0f);  // a toggle reports changes once it has started
    toggle->Set(true);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    toggle->Set(false);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    tc->enabled(false);  // a disabled component ignores changes
    toggle->Set(true);
    // Still off from the last change that was heard, although the toggle is now on.
    EXPECT_FALSE(on->activeSelf());

    auto* btnGo = GameObject::Create("btn");
    btnGo->SetActive(false);
    btnGo->AddComponent<Engine::UIWidget>();
    auto* btn = btnGo->AddComponent<Engine::UIButton>();
    auto* target = GameObject::Create("panel");
    btnGo->AddComponent<UIButtonToggleTarget>()->target = target;
    btnGo->SetActive(true);
    // Gives the components their first frame before the clicks.
    world.Step(1 / 60.0f);
    // Each click flips the target. It was created active, so the first click hides it and the
    // second shows it again.
    btn->OnClick();
    EXPECT_FALSE(target->activeSelf());
    btn->OnClick();
    EXPECT_TRUE(target->activeSelf());
}

// A grid is laid out more than once so that cells are right even if the first pass comes too early
// to see final sizes; the component then turns itself off and costs nothing more.
TEST_F(WidgetCompTest, GridRepositionLaysOutTwiceThenSwitchesOff) {
    auto* go = GameObject::Create("grid");
    go->SetActive(false);
    auto* grid = go->AddComponent<Engine::UIGrid>();
    grid->cellWidth = 100;
    int layouts = 0;
    grid->onReposition = [&] { ++layouts; };
    auto* rep = go->AddComponent<UIGridReposition>();
    for (const char* n : {"a", "b"}) GameObject::Create(n, go->transform());
    go->SetActive(true);
    // Taken after activation, so layouts done while waking are not counted. The callback counts
    // each layout, whoever asked for it, hence "at least" two.
    int before = layouts;
    world.Step(1 / 60.0f);
    EXPECT_GE(layouts - before, 2);
    EXPECT_FALSE(rep->enabled());
    // "b" is the second child, so it stands one cell width along.
    EXPECT_FLOAT_EQ(go->transform()->Find("b")->localPosition().x, 100.0f);
}

}  // namespace

#include "engine/render/Camera.h"
#include "engine/widgets/UICamera.h"
#include "ui/widgets/UIFollowTransform.h"

namespace {

// The target's world position is turned into UI units, which match pixels here because the UI
// camera has the size of the screen, and then floored so the follower sits on whole units: y is -2
// * 100 = -200.
TEST_F(WidgetCompTest, FollowTransformStandsOverItsTargetOnWholeUnitsAndStaysWhenItIsGone) {
    Engine::Screen::SetSize(1080, 1920);
    auto* worldCam = GameObject::Create("Main")->AddComponent<Engine::Camera>();
    worldCam->orthographicSize = 9.6f;  // 100 pixels per unit
    auto* uiCam = GameObject::Create("UI")->AddComponent<Engine::UICamera>();
    uiCam->screenSize({1080, 1920});
    auto* target = GameObject::Create("piece");
    target->transform()->position({1.234f, -2.0f, 0});
    auto* go = GameObject::Create("label");
    auto* f = go->AddComponent<UIFollowTransform>();
    f->Init(target->transform(), worldCam, uiCam);
    world.Step(1 / 60.0f);
    Engine::Vector3 p = go->transform()->localPosition();
    EXPECT_FLOAT_EQ(p.x, 123.0f);  // 123.4 units, floored
    EXPECT_FLOAT_EQ(p.y, -200.0f);
    Engine::DestroyImmediate(target);
    // Moved by hand after the target is gone. If the component still wrote a position, the next
    // frame would overwrite this one.
    go->transform()->localPosition({7, 8, 0});
    world.Step(1 / 60.0f);
    EXPECT_EQ(go->transform()->localPosition(), (Engine::Vector3{7, 8, 0}));
}

}  // namespace
