#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Font.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderError.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextRenderer.h"
#include "support/SoftwareBackend.h"

using namespace Engine;

namespace {

constexpr Color32 kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255), kGrey(20, 20, 20, 255);

std::shared_ptr<Sprite> SolidSprite(Color32 c) {
    auto s = std::make_shared<Sprite>();
    s->texture = std::make_shared<Texture>(10, 10, c);
    s->rect = {0, 0, 10, 10};
    s->pixelsPerUnit = 10;  // one world unit
    return s;
}

SpriteRenderer* Put(const std::string& name, Color32 c, Vector3 pos, int order, Transform* parent = nullptr) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->position(pos);
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = SolidSprite(c);
    r->sortingOrder = order;
    return r;
}

// Software rendering of the world through a camera into a 100 x 100 texture (10 pixels a unit).
class WorldRendering : public ::testing::Test {
protected:
    void SetUp() override {
        display = std::make_unique<Display>(TestSupport::SoftwareBackend(64, 64));
        auto* go = GameObject::Create("camera");
        go->transform()->position({0, 0, -10});
        camera = go->AddComponent<Camera>();
        camera->orthographicSize = 5;
        camera->backgroundColor = Color(kGrey);
        camera->targetTexture = std::make_shared<RenderTexture>(100, 100);
    }
    Color32 At(int x, int y) {
        auto& b = display->backend();
        b.SetTarget(camera->targetTexture.get());
        Color32 c = b.ReadPixels({x, y, 1, 1}).GetPixel(0, 0);
        b.SetTarget(nullptr);
        return c;
    }
    World world;
    std::unique_ptr<Display> display;
    Camera* camera = nullptr;
};

TEST_F(WorldRendering, SortingOrderDecidesWhatIsOnTop) {
    Put("low", kGreen, {0.5f, 0, 0}, 0);
    Put("high", kRed, {0, 0, 0}, 1);
    world.Step(1 / 60.0f);
    EXPECT_EQ(At(52, 50), kRed);     // overlap
    EXPECT_EQ(At(58, 50), kGreen);   // green alone
    EXPECT_EQ(At(20, 20), kGrey);    // background
}

// A small one-colour sprite stretched over a large area (a dimming cover) is filled, not copied;
// the blend of its colour, its tint and what lies below stays the same.
TEST_F(WorldRendering, StretchedOneColourSpriteBlendsAsACopyWould) {
    Put("below", kGreen, {0, 0, 0}, 0)->transform()->localScale({10, 10, 1});
    auto* cover = Put("cover", kRed, {0, 0, 0}, 1);
    cover->sprite->texture = std::make_shared<Texture>(2, 2, Color32(200, 100, 0, 128));
    cover->sprite->rect = {0, 0, 2, 2};
    cover->transform()->localScale({40, 40, 1});  // 2 pixels at 10 a unit, 80 x 80 on screen
    cover->color = Color(1, 0.5f, 1, 1);
    world.Step(1 / 60.0f);
    Color32 c = At(50, 50);
    EXPECT_NEAR(c.r, 200 * 128 / 255, 2);
    EXPECT_NEAR(c.g, 50 * 128 / 255 + 255 * 127 / 255, 2);
    EXPECT_NEAR(c.b, 0, 2);
    EXPECT_EQ(display->solidAreas().size(), 2u);  // the cover and the stretched square below
}

TEST_F(WorldRendering, EqualOrdersDrawFartherZFirst) {
    Put("near", kRed, {0, 0, 0}, 0);
    Put("far", kGreen, {0.5f, 0, 5}, 0);
    world.Step(1 / 60.0f);
    EXPECT_EQ(At(52, 50), kRed);
}

TEST_F(WorldRendering, SortingGroupDrawsItsMembersAsOneUnit) {
    auto* group = GameObject::Create("piece");
    group->AddComponent<SortingGroup>()->sortingOrder = 5;
    Put("inner", kBlue, {0, 0, 0}, -100, group->transform());
    Put("outside", kRed, {0.5f, 0, 0}, 3);
    auto* other = GameObject::Create("other");
    other->AddComponent<SortingGroup>()->sortingOrder = 5;
    Put("otherInner", kGreen, {0.2f, 0, 0}, 50, other->transform());
    world.Step(1 / 60.0f);
    // The blue member sits above the order-3 sprite despite its own -100; the second group of
    // the same order draws wholly after the first, its order-50 member never mixing in between.
    EXPECT_EQ(At(58, 50), kRed);
    EXPECT_EQ(At(47, 50), kGreen);
    EXPECT_EQ(At(46, 50), kBlue);
}

TEST_F(WorldRendering, SortingGroupClipConfinesItsMembers) {
    auto* group = GameObject::Create("piece");
    auto* g = group->AddComponent<SortingGroup>();
    g->clip = Rect::MinMaxRect(-10, -10, 10, 0);  // the lower half plane
    Put("inner", kBlue, {0, 0, 0}, 0, group->transform());
    Put("free", kRed, {2, 0, 0}, 0);
    world.Step(1 / 60.0f);
    EXPECT_EQ(At(50, 53), kBlue);  // world y -0.3
    EXPECT_EQ(At(50, 47), kGrey);  // world y +0.3: cut off
    EXPECT_EQ(At(70, 47), kRed);   // what lies outside the group is not clipped
    g->clip.reset();
    world.Step(1 / 60.0f);
    EXPECT_EQ(At(50, 47), kBlue);
}

TEST_F(WorldRendering, CameraDrawsOnlyItsLayersAndDrawersComeAfterTheWorld) {
    auto* r = Put("hidden", kRed, {0, 0, 0}, 0);
    r->gameObject()->layer(5);
    camera->cullingMask = ~(1u << 5);
    int calls = 0;
    int id = display->AddDrawer(0, [&](const DrawContext& ctx) {
        ++calls;
        Quad q;
        q.dst = ctx.ToPixelRect({2, 2}, {3, 3});
        q.color = Color(kBlue);
        ctx.backend.Draw(q);
    });
    world.Step(1 / 60.0f);
    EXPECT_EQ(At(50, 50), kGrey);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(At(75, 25), kBlue);  // world (2.5, 2.5)
    display->RemoveDrawer(id);
    world.Step(1 / 60.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(WorldRendering, ViewportClearsAndClipsToItsRect) {
    camera->rect = {0.5f, 0.5f, 0.5f, 0.5f};  // top-right quarter of the texture
    Put("big", kRed, {0, 0, 0}, 0)->transform()->localScale({40, 40, 1});
    display->backend().SetTarget(camera->targetTexture.get());
    display->backend().Clear(Color::black());
    display->backend().SetTarget(nullptr);
    world.Step(1 / 60.0f);
    EXPECT_EQ(At(75, 25), kRed);
    EXPECT_EQ(At(25, 75), Color32(0, 0, 0, 255));  // outside the viewport: untouched
}

TEST_F(WorldRendering, MaterialEffectAppliesToTheSprite) {
    auto* r = Put("flash", kRed, {0, 0, 0}, 0);
    r->material()->shader(Shader::Register("Test/White", BlendMode::Alpha, ColorEffect::White));
    r->color = Color(0, 0, 1, 1);
    world.Step(1 / 60.0f);
    EXPECT_EQ(At(50, 50), kBlue);
}

TEST_F(WorldRendering, TextRendererShowsItsText) {
    auto* go = GameObject::Create("label");
    auto* t = go->AddComponent<TextRenderer>();
    t->text = "12";
    t->fontSize = 2;
    t->color = Color::white();
    world.Step(1 / 60.0f);
    int lit = 0;
    for (int y = 38; y < 62; ++y)
        for (int x = 35; x < 65; ++x) lit += At(x, y).r > 128;
    EXPECT_GT(lit, 20);
    EXPECT_EQ(At(10, 10), kGrey);
}

TEST_F(WorldRendering, NumbersPoppingThroughManySizesLeaveTheTextCacheAndFontsBounded) {
    std::vector<TextRenderer*> labels;
    for (int i = 0; i < 4; ++i) {
        auto* t = GameObject::Create("crate")->AddComponent<TextRenderer>();
        t->font = "DejaVuSansCondensed-Bold";
        t->fontSize = 4;  // 40 to 120 pixels high while popping
        labels.push_back(t);
    }
    // Each label shows a new number every half second and pops from 1x to 3x and back.
    for (int frame = 0; frame < 1800; ++frame) {
        for (size_t i = 0; i < labels.size(); ++i) {
            labels[i]->text = std::to_string(2 << ((frame / 30 + static_cast<int>(i)) % 12));
            float pop = 1.0f + 2.0f * static_cast<float>((frame + 7 * static_cast<int>(i)) % 30) / 29.0f;
            labels[i]->transform()->localScale({pop, pop, 1});
        }
        world.Step(1 / 60.0f);
        ASSERT_LE(display->texts().bytes(), TextCache::kDefaultByteBudget) << "frame " << frame;
    }
    EXPECT_LE(Font::Get("DejaVuSansCondensed-Bold")->openSizes(), Font::kMaxOpenSizes);
}

TEST_F(WorldRendering, CameraRenderDrawsIntoItsTargetOnDemand) {
    Put("s", kGreen, {0, 0, 0}, 0);
    camera->enabled(false);  // not drawn by the frame, only on request
    world.Step(1 / 60.0f);
    camera->Render();
    EXPECT_EQ(At(50, 50), kGreen);
}

TEST(DisplayNull, FramesAreDeterministicAndCountDraws) {
    World world;
    Display display({DisplayBackend::Null, 540, 960});
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_NEAR(display.uiScale(), 0.5f, 1e-6f);
    auto* cam = GameObject::Create("camera")->AddComponent<Camera>();
    cam->orthographicSize = 5;
    for (int i = 0; i < 10; ++i) Put("s" + std::to_string(i), kRed, {i * 0.5f - 2, 0, 0}, i % 3);
    Put("offscreen", kRed, {100, 0, 0}, 0);
    std::vector<int> draws;
    for (int i = 0; i < 3; ++i) {
        world.Step(1 / 60.0f);
        draws.push_back(display.backend().stats().draws);
    }
    EXPECT_EQ(draws, (std::vector<int>{10, 10, 10}));  // the far sprite is culled
    auto& null = static_cast<NullBackend&>(display.backend());
    EXPECT_EQ(null.presentedFrames(), 1);  // the same picture is shown once
    Image img = null.ReadPixels({0, 0, 4, 4});
    EXPECT_EQ(img, Image(4, 4));
}

// Each change shows one new frame, and the screen is left alone again after it.
TEST(DisplayRest, OnlyChangedFramesArePresented) {
    World world;
    Display display({DisplayBackend::Null, 540, 960});
    auto& null = static_cast<NullBackend&>(display.backend());
    auto* cam = GameObject::Create("camera")->AddComponent<Camera>();
    auto* r = Put("s", kRed, {0, 0, 0}, 0);
    world.Steps(5);
    EXPECT_EQ(null.presentedFrames(), 1);
    EXPECT_EQ(display.framesSkipped(), 4);
    EXPECT_TRUE(std::isinf(world.SecondsUntilNeeded()));

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"transform", [&] { r->transform()->position({1, 0, 0}); }},
        {"colour", [&] { r->color = Color(0, 1, 0, 1); }},
        {"texture pixels", [&] {
             r->sprite->texture->SetPixel(0, 0, kBlue);
             r->sprite->texture->Apply();
         }},
        {"camera", [&] { cam->backgroundColor = Color::white(); }},
        {"object hidden", [&] { r->gameObject()->SetActive(false); }},
        {"invalidated", [&] { display.Invalidate(); }},
    };
    int shown = 1;
    for (const auto& c : changes) {
        c.make();
        world.Step(1 / 60.0f);
        EXPECT_EQ(null.presentedFrames(), ++shown) << c.what;
        EXPECT_EQ(world.SecondsUntilNeeded(), 0.0) << c.what;  // a change may go on changing
        world.Steps(3);
        EXPECT_EQ(null.presentedFrames(), shown) << c.what;
        EXPECT_TRUE(std::isinf(world.SecondsUntilNeeded())) << c.what;
    }
}

TEST(DisplayRest, PausedWorldDrawsNothingAndShowsTheScreenAgainOnResume) {
    World world;
    Display display({DisplayBackend::Null, 540, 960});
    auto& null = static_cast<NullBackend&>(display.backend());
    GameObject::Create("camera")->AddComponent<Camera>();
    auto* r = Put("s", kRed, {0, 0, 0}, 0);
    world.Step(1 / 60.0f);
    world.SetPaused(true);
    r->transform()->position({2, 0, 0});
    world.Steps(4);
    EXPECT_EQ(null.presentedFrames(), 1);
    EXPECT_EQ(display.framesSkipped(), 0);  // not even drawn unseen
    world.SetPaused(false);
    world.Step(1 / 60.0f);
    EXPECT_EQ(null.presentedFrames(), 2);
}

TEST(DisplayNull, OnlyOneAtATimeAndDetachesFromTheWorld) {
    World world;
    {
        Display a({DisplayBackend::Null});
        EXPECT_THROW(Display b({DisplayBackend::Null}), RenderError);
        EXPECT_EQ(&Display::Get(), &a);
    }
    EXPECT_FALSE(Display::Exists());
    world.Step(1 / 60.0f);  // the hook went with the display
    Display again({DisplayBackend::Null});
    world.Step(1 / 60.0f);
    EXPECT_EQ(static_cast<NullBackend&>(again.backend()).presentedFrames(), 1);
}

}  // namespace

// Renderers keep which ancestors hold sorting groups between frames; every change of the groups
// or of the hierarchy must show in the next frame. Blue (order -100) is on top only while a group
// of an order above red's 3 encloses it.
TEST_F(WorldRendering, SortingGroupChangesShowInTheNextFrame) {
    auto* groupObj = GameObject::Create("piece");
    auto* group = groupObj->AddComponent<SortingGroup>();
    group->sortingOrder = 5;
    auto* inner = Put("inner", kBlue, {0, 0, 0}, -100, groupObj->transform());
    Put("outside", kRed, {0.5f, 0, 0}, 3);
    auto* bare = GameObject::Create("bare");
    SortingGroup* late = nullptr;
    const std::vector<std::tuple<std::string, std::function<void()>, Color32>> steps = {
        {"group of order 5", [] {}, kBlue},
        {"group order lowered", [&] { group->sortingOrder = 1; }, kRed},
        {"group order raised", [&] { group->sortingOrder = 5; }, kBlue},
        {"group disabled", [&] { group->enabled(false); }, kRed},
        {"group enabled", [&] { group->enabled(true); }, kBlue},
        {"member moved out of the group", [&] { inner->transform()->SetParent(bare->transform()); }, kRed},
        {"group added to the new parent", [&] { (late = bare->AddComponent<SortingGroup>())->sortingOrder = 9; }, kBlue},
        {"that group destroyed", [&] { world.DestroyImmediate(late); }, kRed},
        {"new parent put under the first group", [&] { bare->transform()->SetParent(groupObj->transform()); }, kBlue},
    };
    for (const auto& [what, change, top] : steps) {
        change();
        world.Step(1 / 60.0f);
        EXPECT_EQ(At(52, 50), top) << what;
    }
}

// The world pass keeps its list of renderers between frames: one added or destroyed while the
// frame is drawn (by a drawer here) shows from the next frame on, and a disabled one goes.
TEST_F(WorldRendering, RenderersAddedOrRemovedWhileDrawingShowFromTheNextFrame) {
    SpriteRenderer* added = nullptr;
    std::function<void()> onDraw;
    display->AddDrawer(0, [&](const DrawContext&) {
        if (onDraw) std::exchange(onDraw, nullptr)();
    });
    world.Step(1 / 60.0f);
    EXPECT_EQ(At(50, 50), kGrey);
    onDraw = [&] { added = Put("added", kGreen, {0, 0, 0}, 0); };
    world.Step(1 / 60.0f);
    world.Step(1 / 60.0f);
    EXPECT_EQ(At(50, 50), kGreen);
    added->enabled(false);
    world.Step(1 / 60.0f);
    EXPECT_EQ(At(50, 50), kGrey);
    added->enabled(true);
    world.Step(1 / 60.0f);
    EXPECT_EQ(At(50, 50), kGreen);
    onDraw = [&] { world.DestroyImmediate(added->gameObject()); };
    world.Step(1 / 60.0f);
    world.Step(1 / 60.0f);
    EXPECT_EQ(At(50, 50), kGrey);
}

// A text renderer keeps its measured size; changes of text, font, size and scale (through a
// parent) must show in its bounds at once.
TEST_F(WorldRendering, TextBoundsFollowTextFontSizeAndAParentsScale) {
    auto* parent = GameObject::Create("holder");
    auto* t = GameObject::Create("label", parent->transform())->AddComponent<TextRenderer>();
    auto expectedWidth = [&] {
        auto f = Font::Get(t->font);
        return f->MeasureWrapped(t->text, 64, 0).x * t->fontSize * std::fabs(t->transform()->lossyScale().y) /
               f->LineHeight(64);
    };
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"first text", [&] { t->text = "12"; }},
        {"longer text", [&] { t->text = "12345"; }},
        {"text with a line break", [&] { t->text = "1234\n1"; }},
        {"other font", [&] { t->font = "DejaVuSansCondensed-Bold"; }},
        {"bigger size", [&] { t->fontSize = 2; }},
        {"parent scaled", [&] { parent->transform()->localScale({3, 3, 1}); }},
        {"first text again", [&] { t->text = "12"; }},
    };
    float last = -1;
    for (const auto& [what, change] : changes) {
        change();
        world.Step(1 / 60.0f);
        float w = t->bounds().size().x;
        EXPECT_FLOAT_EQ(w, expectedWidth()) << what;
        EXPECT_NE(w, last) << what;
        last = w;
    }
    t->text.clear();
    EXPECT_EQ(t->bounds().size().x, 0);
}
