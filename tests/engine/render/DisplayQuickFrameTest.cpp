#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "support/SoftwareBackend.h"

using namespace Engine;

namespace {

std::shared_ptr<Sprite> SolidSprite(Color32 c, int w = 20, int h = 20) {
    auto s = std::make_shared<Sprite>();
    s->texture = std::make_shared<Texture>(w, h, c);
    s->rect = Rect(0, 0, static_cast<float>(w), static_cast<float>(h));
    s->pixelsPerUnit = 10;
    return s;
}

// Something that draws nothing and only claims that its look follows its transform (as a UI
// rectangle does).
class Follower : public Component {
public:
    bool LookFollowsTransform() const override { return true; }
};

// A board: a camera, a background, a few still sprites, and a crate (sprite with a number on it)
// that falls. A frame in which only renderers changed is drawn from the last frame's calls; it
// must show exactly what a whole frame shows.
class DisplayQuickFrame : public ::testing::Test {
public:
    void SetUp() override {
        display = std::make_unique<Display>(TestSupport::SoftwareBackend(160, 240));
        display->checkQuickFrames(true);
        camera = GameObject::Create("camera")->AddComponent<Camera>();
        camera->orthographicSize = 12;
        camera->backgroundColor = Color(0.2f, 0.2f, 0.3f, 1);
        auto* bg = GameObject::Create("background")->AddComponent<SpriteRenderer>();
        bg->sprite = SolidSprite(Color32(90, 140, 60, 255), 16, 24);
        bg->gameObject()->transform()->localScale({10, 10, 1});
        bg->sortingOrder = -1;
        for (int i = 0; i < 3; ++i) {
            auto* s = GameObject::Create("still")->AddComponent<SpriteRenderer>();
            s->sprite = SolidSprite(Color32(200, 200, 200, 160));
            s->transform()->position({-4.0f + 4.0f * static_cast<float>(i), -8, 0});
        }
        crate = GameObject::Create("crate");
        crateSprite = crate->AddComponent<SpriteRenderer>();
        crateSprite->sprite = SolidSprite(Color32(230, 120, 30, 255));
        crateSprite->sortingOrder = 2;
        GameObject* number = GameObject::Create("number", crate->transform());
        label = number->AddComponent<TextRenderer>();
        label->text = "4";
        label->fontSize = 1.2f;
        label->sortingOrder = 3;
        crate->transform()->position({0, 8, 0});
        display->RenderFrame();
    }
    Image Shown() { return display->backend().ReadPixels({0, 0, 160, 240}); }
    // Draws the next frame as it comes, then a whole frame, and compares the two.
    void ExpectFrameAsWhole(const std::string& what) {
        display->RenderFrame();
        const Image drawn = Shown();
        display->drawWholeFrames(true);
        display->Invalidate();
        display->RenderFrame();
        display->drawWholeFrames(false);
        EXPECT_TRUE(drawn == Shown()) << what << ": the frame left stale or wrong pixels";
    }
    void Fall(float by) {
        Vector3 p = crate->transform()->position();
        crate->transform()->position({p.x, p.y - by, p.z});
    }

    World world;
    std::unique_ptr<Display> display;
    Camera* camera = nullptr;
    GameObject* crate = nullptr;
    SpriteRenderer* crateSprite = nullptr;
    TextRenderer* label = nullptr;
};

TEST_F(DisplayQuickFrame, AFallingCrateIsDrawnFromTheLastFramesCalls) {
    display->RenderFrame();  // the look that the next frames are drawn from
    const long quickBefore = display->framesQuick();
    for (int i = 0; i < 12; ++i) {
        Fall(0.37f);
        ExpectFrameAsWhole("falling step " + std::to_string(i));
        display->RenderFrame();  // the look after the whole frame
    }
    EXPECT_GE(display->framesQuick() - quickBefore, 10) << "a falling crate should not need a whole look";
    // Over a still sprite too, where the crate is drawn between layers that stay.
    crate->transform()->position({0, -8, 0});
    ExpectFrameAsWhole("over a still sprite");
    display->RenderFrame();
    Fall(0.5f);
    ExpectFrameAsWhole("over a still sprite, moving");
}

// Each change must show in the very next frame, however that frame is drawn.
TEST_F(DisplayQuickFrame, EveryKindOfChangeShowsInTheNextFrame) {
    const struct {
        const char* what;
        std::function<void(DisplayQuickFrame&)> change;
    } cases[] = {
        {"a renderer's colour field", [](DisplayQuickFrame& t) { t.crateSprite->color = Color(0.2f, 0.9f, 0.9f, 1); }},
        {"a renderer's sprite", [](DisplayQuickFrame& t) { t.crateSprite->sprite = SolidSprite(Color32(20, 20, 250, 255)); }},
        {"a sprite's own rectangle", [](DisplayQuickFrame& t) { t.crateSprite->sprite->rect = Rect(0, 0, 10, 20); }},
        {"a flip", [](DisplayQuickFrame& t) { t.crateSprite->flipX = true; }},
        {"the number's text", [](DisplayQuickFrame& t) { t.label->text = "8"; }},
        {"the drawing order", [](DisplayQuickFrame& t) { t.crateSprite->sortingOrder = -2; }},
        {"the crate and a still sprite", [](DisplayQuickFrame& t) {
             t.Fall(1.0f);
             t.world.FindObjectsOfType<SpriteRenderer>()[1]->color = Color(1, 0, 0, 1);
         }},
        {"pixels of a picture", [](DisplayQuickFrame& t) {
             t.crateSprite->sprite->texture->SetPixel(3, 3, Color32(0, 0, 0, 255));
             t.crateSprite->sprite->texture->Apply();
         }},
        {"the camera's place", [](DisplayQuickFrame& t) { t.camera->transform()->position({1.5f, 0, -10}); }},
        {"the camera's colour", [](DisplayQuickFrame& t) { t.camera->backgroundColor = Color(0.6f, 0.1f, 0.1f, 1); }},
        {"a crate leaving the view", [](DisplayQuickFrame& t) { t.crate->transform()->position({0, 40, 0}); }},
        {"a moved object whose look follows its transform", [](DisplayQuickFrame& t) {
             t.crate->AddComponent<Follower>();
             t.display->RenderFrame();
             t.display->RenderFrame();
             t.Fall(1.0f);
         }},
        {"a layer no camera draws", [](DisplayQuickFrame& t) {
             t.camera->cullingMask = ~(1u << 5);
             t.crate->layer(5);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        display->RenderFrame();
        c.change(*this);
        ExpectFrameAsWhole(c.what);
    }
}

// A drawer the change journal knows nothing of may change its calls at any time.
TEST_F(DisplayQuickFrame, AnUntrackedDrawerKeepsEveryFrameWhole) {
    float x = 10;
    display->AddDrawer(0, [&x](const DrawContext& ctx) {
        Quad q;
        q.dst = Rect(x, 10, 20, 20);
        q.color = Color::white();
        ctx.backend.Draw(q);
    });
    display->RenderFrame();
    display->RenderFrame();
    const long quick = display->framesQuick();
    for (float to : {20.0f, 30.0f, 40.0f}) {
        x = to;
        Fall(0.5f);
        ExpectFrameAsWhole("the drawer's quad moved");
    }
    EXPECT_EQ(display->framesQuick(), quick);
}

// The frames drawn from the last one's calls keep the pictures they draw alive.
TEST_F(DisplayQuickFrame, ARendererDrawnAgainKeepsItsPicture) {
    display->RenderFrame();
    for (int i = 0; i < 4; ++i) {
        // A picture only this frame's calls hold: the renderer drops it in the next step.
        crateSprite->sprite = SolidSprite(Color32(static_cast<uint8_t>(40 * i), 200, 90, 255));
        display->RenderFrame();
        Fall(0.3f);
    }
    ExpectFrameAsWhole("after pictures were swapped");
}

}  // namespace
