#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/widgets/TweenAlpha.h"
#include "engine/widgets/UICamera.h"
#include "engine/widgets/UISprite.h"
#include "ui/viewport/CameraViewport.h"
#include "ui/viewport/ViewportConfig.h"
#include "ui/viewport/ViewportSpriteBoundFit.h"
#include "ui/widgets/WidgetExtension.h"
#include "ui/widgets/WidgetUtil.h"

using namespace Tavix;

namespace {

TEST(WidgetExtensionTest, ToggleItemsRules) {
    Engine::World world;
    std::vector<Engine::Component*> items;
    for (int i = 0; i < 4; ++i) items.push_back(Engine::GameObject::Create("i")->AddComponent<Engine::UIWidget>());
    struct Case {
        bool onlyOne, reversed;
        std::vector<bool> active;
    } cases[] = {{true, false, {false, true, false, false}},
                 {true, true, {true, false, true, true}},
                 {false, false, {true, true, false, false}},
                 {false, true, {false, false, true, true}}};
    for (auto& c : cases) {
        WidgetExtension::ToggleItems(items, 1, c.onlyOne, c.reversed);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(items[i]->gameObject()->activeSelf(), c.active[i]) << c.onlyOne << c.reversed << i;
    }
}

std::shared_ptr<Engine::Atlas> MakeAtlas() {
    auto tex = std::make_shared<Engine::Texture>(4, 4, Engine::Color32(0, 0, 0, 0));
    tex->SetPixel(2, 0, Engine::Color32(10, 20, 30, 255));
    auto atlas = std::make_shared<Engine::Atlas>("A", tex);
    auto sp = std::make_shared<Engine::Sprite>();
    sp->name = "corner";
    sp->rect = {2, 0, 2, 2};  // top-right 2 x 2
    atlas->AddSprite(sp);
    return atlas;
}

TEST(WidgetExtensionTest, ChangeSpriteOnlyToSpritesTheAtlasHolds) {
    Engine::World world;
    auto* s = Engine::GameObject::Create("s")->AddComponent<Engine::UISprite>();
    WidgetExtension::ChangeSprite(s, "corner", true);  // no atlas: nothing
    EXPECT_EQ(s->spriteName(), "");
    s->atlas(MakeAtlas());
    s->SetDimensions(50, 60);
    WidgetExtension::ChangeSprite(s, "missing", true);
    EXPECT_EQ(s->spriteName(), "");
    EXPECT_EQ(s->width(), 50);
    WidgetExtension::ChangeSprite(s, "corner", true);
    EXPECT_EQ(s->spriteName(), "corner");
    EXPECT_EQ(s->width(), 2);
    EXPECT_EQ(s->height(), 2);

    auto cut = WidgetExtension::ToTexture2D(s, false);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->width(), 2);
    EXPECT_EQ(cut->GetPixel(0, 0), Engine::Color32(10, 20, 30, 255));
    EXPECT_EQ(cut->GetPixel(1, 1), Engine::Color32(255, 255, 255, 255));  // clear became white
    EXPECT_EQ(WidgetExtension::ToTexture2D(s, true)->GetPixel(1, 1).a, 0);
    auto* bare = Engine::GameObject::Create("b")->AddComponent<Engine::UISprite>();
    EXPECT_EQ(WidgetExtension::ToTexture2D(bare, true), nullptr);
}

TEST(WidgetUtilTest, NothingToCollectIsNull) {
    Engine::World world;
    Engine::GameObject* empty = Engine::GameObject::Create("e");
    EXPECT_FALSE(WidgetUtil::GetUIRects(empty->transform()));
    EXPECT_FALSE(WidgetUtil::GetTweeners(empty->transform()));
    Engine::GameObject* off = Engine::GameObject::Create("off", empty->transform());
    off->AddComponent<Engine::UIWidget>();
    off->SetActive(false);
    EXPECT_FALSE(WidgetUtil::GetUIRects(empty->transform()));  // inactive descendants are skipped
}

TEST(WidgetUtilTest, TweenersSortByRoundedEndTimeLatestFirst) {
    Engine::World world;
    auto order = [](std::vector<float> ends) {
        Engine::GameObject* root = Engine::GameObject::Create("r");
        for (float e : ends) {
            auto* tw = Engine::GameObject::Create("t", root->transform())->AddComponent<Engine::TweenAlpha>();
            tw->delay = 0;
            tw->duration = e;
        }
        std::vector<float> out;
        auto list = WidgetUtil::GetTweeners(root->transform());
        if (list)
            for (auto* t : *list) out.push_back(t->duration);
        return out;
    };
    EXPECT_EQ(order({1.0f, 1.4f, 3.0f}), (std::vector<float>{3.0f, 1.0f, 1.4f}));
    // Rounded differences would call 0.4~0.8 and 0.8~1.2 equal but 0.4~1.2 not: no strict order.
    // Rounded end times (0, 1, 1) give one.
    EXPECT_EQ(order({0.4f, 0.8f, 1.2f}), (std::vector<float>{0.8f, 1.2f, 0.4f}));
    EXPECT_EQ(order({2.5f, 1.5f}), (std::vector<float>{2.5f, 1.5f}));  // 2 and 2: equal, order kept
}

TEST(WidgetUtilTest, SetPositionLeavesWholeLocalUnits) {
    Engine::World world;
    Engine::Screen::SetSize(1080, 1920);
    Engine::GameObject* cam = Engine::GameObject::Create("Main");
    cam->tag("MainCamera");
    cam->AddComponent<Engine::Camera>();
    Engine::GameObject* uiCam = Engine::GameObject::Create("UICam");
    uiCam->AddComponent<Engine::UICamera>();
    Engine::GameObject* target = Engine::GameObject::Create("Target");
    target->transform()->position({1.234f, -2.345f, 0});
    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    parent->transform()->position({0.5f, 0.25f, 3});
    Engine::GameObject* ui = Engine::GameObject::Create("Ui", parent->transform());
    WidgetUtil::SetPosition(ui->transform(), target->transform());
    Engine::Vector3 lp = ui->transform()->localPosition();
    EXPECT_EQ(lp.x, std::floor(lp.x));
    EXPECT_EQ(lp.y, std::floor(lp.y));
    EXPECT_EQ(lp.z, 0.0f);
    EXPECT_NE(lp.x, 0.0f);  // it did move
}

TEST(CameraViewportTest, RulesForAScreen) {
    using R = Engine::Rect;
    auto rule = [](float w, float h, ViewportOrientation o, R offset, bool scale = false) {
        ViewportRule r;
        r.width = w;
        r.height = h;
        r.orientation = o;
        r.offset = offset;
        r.isScale = scale;
        return r;
    };
    const float W = 1080, H = 2340;
    auto both = CameraViewport::RectFor(rule(2340, 1080, ViewportOrientation::Both, {0, 0, 1080, 2340}), W, H);
    ASSERT_TRUE(both);
    EXPECT_FLOAT_EQ(both->width, 1);
    EXPECT_FALSE(CameraViewport::RectFor(rule(2340, 1080, ViewportOrientation::Portrait, {}), W, H));

    struct Case {
        R offset;
        R expected;
    } cases[] = {
        {{0, 100, 1080, 2240}, {0, 0, 1, 2240.0f / 2340}},
        {{0, 100, 1080, 2140}, {0, 100.0f / 2340, 1, 2140.0f / 2340}},
        {{0, 0, 1080, 2340}, {0, 0, 1, 1}},
        {{40, 0, 1080, 2340}, {40.0f / 1080, 0, 1, 1}},  // full width with an x: still finite
    };
    for (auto& c : cases) {
        auto r = CameraViewport::RectFor(rule(W, H, ViewportOrientation::Portrait, c.offset), W, H);
        ASSERT_TRUE(r);
        EXPECT_FLOAT_EQ(r->x, c.expected.x);
        EXPECT_FLOAT_EQ(r->y, c.expected.y);
        EXPECT_FLOAT_EQ(r->width, c.expected.width);
        EXPECT_FLOAT_EQ(r->height, c.expected.height);
    }
    auto scaled = CameraViewport::RectFor(rule(W, H, ViewportOrientation::Both, {0.1f, 0.2f, 0.5f, 0.6f}, true), W, H);
    EXPECT_FLOAT_EQ(scaled->y, 0.2f);
    EXPECT_FLOAT_EQ(scaled->height, 0.6f);
}

TEST(CameraViewportTest, AppliesTheFirstMatchingRuleWhenItWakes) {
    Engine::World world;
    Engine::Screen::SetSize(1080, 2340);
    auto* config = ViewportConfig::instance();
    ViewportRule r;
    r.width = 1080;
    r.height = 2340;
    r.offset = {0, 100, 1080, 2240};
    config->rules = {r};
    Engine::GameObject* go = Engine::GameObject::Create("Cam");
    go->SetActive(false);
    auto* cam = go->AddComponent<Engine::Camera>();
    go->AddComponent<CameraViewport>();
    go->SetActive(true);
    EXPECT_FLOAT_EQ(cam->rect.height, 2240.0f / 2340);
    config->rules.clear();
}

TEST(ViewportSpriteBoundFitTest, OrthographicSizes) {
    using F = ViewportSpriteBoundFit::FitMode;
    EXPECT_FLOAT_EQ(ViewportSpriteBoundFit::OrthographicSizeFor(F::Entire, 10, 20, 1080, 1920), 10);
    EXPECT_FLOAT_EQ(ViewportSpriteBoundFit::OrthographicSizeFor(F::Entire, 20, 10, 1080, 1920),
                    (2.0f / 0.5625f) * 10 * 0.5f);
    EXPECT_FLOAT_EQ(ViewportSpriteBoundFit::OrthographicSizeFor(F::Vertical, 10, 20, 1080, 1920), 10 * 1920 / 1080.f * 0.5f);
    EXPECT_FLOAT_EQ(ViewportSpriteBoundFit::OrthographicSizeFor(F::Horizontal, 10, 20, 1080, 1920), 10);
    EXPECT_EQ(ViewportSpriteBoundFit::OrthographicSizeFor(F::Entire, 10, 0, 1080, 1920), 0);  // nothing to fit
}

}  // namespace
