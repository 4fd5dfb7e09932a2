/*
 * Runs the visual effects in a stepped world and checks them twice: by the material and renderer
 * properties they set, and by pixels drawn with the software backend. Effects attach to a renderer
 * or camera and take over part of it while enabled: a flash material, a shared outline material, a
 * command buffer, or the drawing itself. Disabling gives that part back, and several tests check
 * this. Frame times are passed to Step by hand, so fades and shakes have exact expected values; a
 * step of 0 advances a frame without advancing time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SettingsReader.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Display.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Material.h"
#include "engine/render/NullBackend.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/UIDrawContext.h"
#include "engine/widgets/UIGeometry.h"
#include "support/SoftwareBackend.h"
#include "ui/effects/Outline3D.h"
#include "ui/effects/ShakeEffect.h"
#include "ui/effects/SpriteFlash.h"
#include "ui/animation/SpriteObject.h"
#include "ui/effects/SpriteOutlineDetail.h"
#include "ui/widgets/UIParticleWidget.h"
#include "PixelView.h"

using namespace Tavix;
using Engine::Color;
using Engine::Color32;
using Engine::GameObject;
using Engine::Vector3;

namespace {

TEST(SpriteFlashTest, AmountFadesPerFrameAndEndsAtZero) {
    struct Row {
        const char* what;
        float duration;
        std::vector<float> amounts;  // right after Flash(), then after each frame of 0.04 s
    };
    const Row rows[] = {
        {"no duration sets 0 at once", 0.0f, {0.0f}},
        // The last running frame goes below 0 (1 - 0.12 / 0.1); the end step puts 0.
        {"0.1 s in 0.04 s frames", 0.1f, {0.6f, 0.2f, -0.2f, 0.0f}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Engine::World world;
        auto* r = SpriteAt("s", Color32(255, 0, 0, 255));
        auto* flash = r->gameObject()->AddComponent<SpriteFlash>();
        flash->color = Color(1, 1, 0, 1);
        flash->duration = row.duration;
        // One frame runs before Flash(), so that the material exists and the current frame time is
        // 0.04 s when the first amount is computed.
        world.Step(0.04f);
        ASSERT_EQ(flash->mat, r->sharedMaterial());  // the renderer's own instance
        EXPECT_EQ(flash->mat->GetColor("_FlashColor", Color::clear()), Color(1, 1, 0, 1));
        flash->Flash();
        for (size_t i = 0; i < row.amounts.size(); ++i) {
            if (i > 0) world.Step(0.04f);
            // The fallback of 99 makes an unset property fail the check instead of passing for 0.
            EXPECT_NEAR(flash->mat->GetFloat("_FlashAmount", 99.0f), row.amounts[i], 1e-5f) << "frame " << i;
        }
        EXPECT_FALSE(flash->task);
    }
}

TEST(SpriteFlashTest, FlashAgainRestartsFromFullStrength) {
    Engine::World world;
    auto* r = SpriteAt("s", Color32(255, 0, 0, 255));
    auto* flash = r->gameObject()->AddComponent<SpriteFlash>();
    flash->duration = 0.2f;
    world.Step(0.05f);
    flash->Flash();
    world.Steps(2, 0.05f);
    // With 0.05 s frames and 0.2 s in all, Flash() gives 0.75 and the two steps give 0.5 and 0.25.
    EXPECT_NEAR(flash->mat->GetFloat("_FlashAmount"), 0.25f, 1e-5f);
    // Flashing again replaces the running fade, so the amount returns to 0.75. If the old fade
    // went on as well, the two would write the same property in turn.
    flash->Flash();
    EXPECT_NEAR(flash->mat->GetFloat("_FlashAmount"), 0.75f, 1e-5f);
    EXPECT_TRUE(flash->task);
    world.Steps(4, 0.05f);
    EXPECT_EQ(flash->mat->GetFloat("_FlashAmount"), 0.0f);
    EXPECT_FALSE(flash->task);
}

TEST(SpriteObjectTest, SizeAndRadiusInSpritePixels) {
    Engine::World world;
    auto* go = GameObject::Create("ball");
    go->SetActive(false);
    auto* r = go->AddComponent<Engine::SpriteRenderer>();
    // 128 x 64 pixels at 100 pixels per unit make 1.28 x 0.64 units, and one pixel is 0.01 units.
    r->sprite = SolidSprite(128, 64, Color32(255, 255, 255, 255), 100);
    auto* so = go->AddComponent<SpriteObject>();
    go->SetActive(true);
    EXPECT_EQ(so->pixelSize, Engine::Vector2(128, 64));
    EXPECT_EQ(so->unitSize, Engine::Vector2(1.28f, 0.64f));
    EXPECT_FLOAT_EQ(so->UPP(), 0.01f);

    struct Row {
        bool bySize;
        float value;
        float size, radius;
    };
    for (Row row : {Row{true, 64, 64, 32}, Row{false, 32, 64, 32}, Row{true, 256, 256, 128}}) {
        go->transform()->localScale(Vector3(1, 1, 1));
        if (row.bySize)
            so->size(row.value);
        else
            so->radius(row.value);
        // Size refers to the sprite's width, and a radius is half a size. Size 64 or radius 32
        // both give 64 / 128 = 0.5, applied to all three axes.
        float k = row.size / 128.0f;
        EXPECT_EQ(go->transform()->localScale(), Vector3(k, k, k));
        EXPECT_FLOAT_EQ(so->size(), row.size);
        EXPECT_FLOAT_EQ(so->radius(), row.radius);
    }
    so->position({1.5f, -2, 0});
    // x and y are the position in sprite pixels: 1.5 / 0.01 = 150 and -2 / 0.01 = -200. The scale
    // of 2 left by the last row plays no part.
    EXPECT_FLOAT_EQ(so->x(), 150);
    EXPECT_FLOAT_EQ(so->y(), -200);
    so->SetColor(Color::red());
    EXPECT_EQ(r->color, Color::red());
}

TEST(SpriteOutlineDetailTest, SharedMaterialWithPerRendererSizeAndColour) {
    Engine::World world;
    auto* a = SpriteAt("a", Color32(255, 0, 0, 255));
    auto own = std::make_shared<Engine::Material>(Engine::Shader::Find("Default"), "Own");
    a->sharedMaterial(own);
    auto* b = SpriteAt("b", Color32(255, 0, 0, 255));
    // b is inactive while its size and colour are set, so it shows that values chosen before
    // enabling are applied. a is active and gets the default size of 1 at once.
    b->gameObject()->SetActive(false);
    auto* oa = a->gameObject()->AddComponent<SpriteOutlineDetail>();
    auto* ob = b->gameObject()->AddComponent<SpriteOutlineDetail>();
    ob->outlineSize = 3;
    ob->color = Color::blue();
    b->gameObject()->SetActive(true);

    auto outline = SpriteOutlineDetail::DEFAULT_MATERIAL();
    ASSERT_TRUE(outline);
    EXPECT_EQ(a->sharedMaterial(), outline);
    EXPECT_EQ(b->sharedMaterial(), outline);
    // The effect remembers the material it replaced, which is what it puts back when disabled.
    EXPECT_EQ(oa->mat, own);
    // Both renderers share one outline material, so size and colour are stored per renderer.
    // Writing them to the material would change the outline of each sprite that uses it.
    EXPECT_EQ(a->DrawFloat("_OutlineSize"), 1.0f);
    EXPECT_EQ(b->DrawFloat("_OutlineSize"), 3.0f);
    EXPECT_EQ(b->DrawColor("_OutlineColor"), Color::blue());
    oa->UpdateOutline(2);
    EXPECT_EQ(a->DrawFloat("_OutlineSize"), 2.0f);
    EXPECT_EQ(outline->GetFloat("_OutlineSize"), 1.0f);  // the shared material is untouched

    oa->enabled(false);
    EXPECT_EQ(a->sharedMaterial(), own);
    EXPECT_FALSE(a->DrawFloat("_OutlineSize"));  // the own material has no outline
}

// Flash and outline properties are honoured when the software renderer draws the sprite.
TEST(SpriteEffectPixels, FlashAndOutlineDraw) {
    Engine::World world;
    Engine::Display display(TestSupport::SoftwareBackend(64, 64));
    Engine::Camera* cam = PixelCamera();
    auto at = [&](int x, int y) { return PixelAt(display, cam, x, y); };

    auto* red = SpriteAt("red", Color32(255, 0, 0, 255), {-2, 0, 0});
    auto* flash = red->gameObject()->AddComponent<SpriteFlash>();
    flash->color = Color(0, 0, 1, 1);
    flash->duration = 1.0f;
    // Steps of 0 keep the flash at 1 - 0 / 1 = 1, so the sprite shows the pure flash colour
    // instead of a mixture.
    world.Step(0.0f);
    // World x maps to pixel 50 + 10 * x here, so the sprite at -2 is centred on column 30 and the
    // green one, at 2, on column 70.
    EXPECT_EQ(at(30, 50), Color32(255, 0, 0, 255));
    flash->Flash();  // full strength: the flash colour covers the sprite
    world.Step(0.0f);
    EXPECT_EQ(at(30, 50), Color32(0, 0, 255, 255));

    auto* green = SpriteAt("green", Color32(0, 255, 0, 255), {2, 0, 0});
    auto* outline = green->gameObject()->AddComponent<SpriteOutlineDetail>();
    outline->color = Color::white();
    outline->UpdateOutline(3);  // 3 sprite pixels = 3 target pixels here
    world.Step(0.0f);
    EXPECT_EQ(at(70, 50), Color32(0, 255, 0, 255));   // the sprite itself stays on top
    // The green sprite ends at column 75 and the outline adds 3 pixels, so 76 is white and 80 is
    // already background.
    EXPECT_EQ(at(76, 50), Color32(255, 255, 255, 255));  // just right of its edge (75)
    EXPECT_EQ(at(80, 50), Color32(0, 0, 0, 255));       // beyond the outline
}

class Outline3DTest : public ::testing::Test {
protected:
    void SetUp() override {
        camGo = GameObject::Create("camera");
        // The camera object stays inactive, so each test decides when Outline3D is enabled and can
        // set its materials first.
        camGo->SetActive(false);
        camera = camGo->AddComponent<Engine::Camera>();
        outline = camGo->AddComponent<Outline3D>();
    }
    Engine::World world;
    GameObject* camGo = nullptr;
    Engine::Camera* camera = nullptr;
    Outline3D* outline = nullptr;
};

// The static calls act on the enabled instance. Without one they return false and do nothing, so
// callers need no check of their own.
TEST_F(Outline3DTest, StaticOperationsNeedAnEnabledInstance) {
    auto* r = SpriteAt("r", Color32(255, 0, 0, 255));
    EXPECT_EQ(Outline3D::instance(), nullptr);
    EXPECT_FALSE(Outline3D::AddRenderer(r));
    EXPECT_FALSE(Outline3D::RemoveRenderer(r));
    EXPECT_FALSE(Outline3D::ClearAll());
    EXPECT_FALSE(Outline3D::Rebuild(true));
}

// An operation returns true exactly when it changed the target list, and only then sets the dirty
// flag. Repeating an add, a remove or a clear does neither.
TEST_F(Outline3DTest, OperationResultsAndDirtyFlag) {
    camGo->SetActive(true);
    ASSERT_EQ(Outline3D::instance(), outline);
    auto* a = SpriteAt("a", Color32(255, 0, 0, 255));
    auto* b = SpriteAt("b", Color32(255, 0, 0, 255));
    struct Row {
        const char* what;
        bool (*op)(Engine::WorldRenderer*, Engine::WorldRenderer*);
        bool result;
        bool dirty;
        size_t targets;
    };
    // The order matters, since each row works on the targets left by the row before; "remove a"
    // leaves b for "clear" to take away.
    const Row rows[] = {
        {"add a", [](auto* x, auto*) { return Outline3D::AddRenderer(x); }, true, true, 1},
        {"add a again", [](auto* x, auto*) { return Outline3D::AddRenderer(x); }, false, false, 1},
        {"add b", [](auto*, auto* y) { return Outline3D::AddRenderer(y); }, true, true, 2},
        {"remove a", [](auto* x, auto*) { return Outline3D::RemoveRenderer(x); }, true, true, 1},
        {"remove a again", [](auto* x, auto*) { return Outline3D::RemoveRenderer(x); }, false, false, 1},
        {"clear", [](auto*, auto*) { return Outline3D::ClearAll(); }, true, true, 0},
        {"clear empty", [](auto*, auto*) { return Outline3D::ClearAll(); }, false, false, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Cleared before each row so that the flag shows the effect of this operation alone.
        outline->isDirty = false;
        EXPECT_EQ(row.op(a, b), row.result);
        EXPECT_EQ(outline->isDirty, row.dirty);
        EXPECT_EQ(outline->targets.size(), row.targets);
    }
    outline->isDirty = true;
    // Rebuild(false) works only if something is dirty, and clears the flag, so the second call
    // returns false. Rebuild(true) runs regardless.
    EXPECT_TRUE(Outline3D::Rebuild(false));
    EXPECT_FALSE(outline->isDirty);
    EXPECT_FALSE(Outline3D::Rebuild(false));
    EXPECT_TRUE(Outline3D::Rebuild(true));
}

TEST_F(Outline3DTest, CommandBufferOnTheCameraWhileEnabled) {
    camGo->SetActive(true);
    ASSERT_EQ(camera->commandBufferCount(), 1);
    auto cb = camera->GetCommandBuffers(Engine::CameraEvent::AfterTransparent).at(0);
    EXPECT_EQ(cb->name, "Outline3D Render");
    EXPECT_EQ(cb->sizeInSteps(), 0);  // no materials: the buffer stays empty

    auto* a = SpriteAt("a", Color32(255, 0, 0, 255));
    auto* b = SpriteAt("b", Color32(255, 0, 0, 255));
    outline->meshMaterial = std::make_shared<Engine::Material>(Engine::Shader::Find("Default"), "mesh");
    outline->effectMaterial = std::make_shared<Engine::Material>(Engine::Shader::Find("Default"), "effect");
    Outline3D::AddRenderer(a);
    Outline3D::AddRenderer(b);
    // Adding renderers only marks the outline dirty; the steps are recorded here. The buffer
    // fetched earlier is filled in place, so cb shows the new steps without being fetched again.
    Outline3D::Rebuild(false);
    using K = Engine::CommandBuffer::StepKind;
    std::vector<K> kinds;
    for (const auto& s : cb->steps()) kinds.push_back(s.kind);
    // The targets are drawn into a cleared temporary texture, one draw each, and then copied over
    // the picture with the effect material. That copy is step 5, after three setup steps and two
    // draws.
    EXPECT_EQ(kinds, (std::vector<K>{K::GetTemporary, K::SetTarget, K::ClearTarget, K::DrawRenderer, K::DrawRenderer,
                                     K::Blit, K::ReleaseTemporary}));
    EXPECT_EQ(cb->steps()[5].material, outline->effectMaterial);

    camGo->SetActive(false);
    EXPECT_EQ(camera->commandBufferCount(), 0);
    EXPECT_EQ(Outline3D::instance(), nullptr);
    // Disabling takes the buffer off the camera and clears the instance, but the two targets stay
    // in the list.
    EXPECT_EQ(outline->targets.size(), 2u);  // targets survive a disable
}

TEST_F(Outline3DTest, BufferRunsAfterTheWorldAndLaysTheSilhouettesOver) {
    Engine::Display display(TestSupport::SoftwareBackend(64, 64));
    AimForPixels(camera);
    auto* red = SpriteAt("red", Color32(255, 0, 0, 255));
    SpriteAt("other", Color32(255, 0, 0, 255), {3, 0, 0});
    outline->meshMaterial = std::make_shared<Engine::Material>(
        Engine::Shader::Register("Test/Silhouette", Engine::BlendMode::Alpha, Engine::ColorEffect::White), "mesh");
    outline->effectMaterial = std::make_shared<Engine::Material>(Engine::Shader::Find("Default"), "effect");
    // The silhouettes are drawn white, so the effect colour alone decides the outcome: white times
    // (0, 1, 0) is green.
    outline->effectMaterial->color = Color(0, 1, 0, 1);
    camGo->SetActive(true);
    Outline3D::AddRenderer(red);
    // Needed after the add and before the step, because the frame runs the steps recorded in the
    // buffer, not the target list.
    Outline3D::Rebuild(false);
    world.Step(0.0f);
    Color32 over = PixelAt(display, camera, 50, 50);
    Color32 other = PixelAt(display, camera, 80, 50);
    EXPECT_EQ(over, Color32(0, 255, 0, 255));   // white silhouette through the green effect
    EXPECT_EQ(other, Color32(255, 0, 0, 255));  // not a target: untouched
}

// Records nothing itself; hands out a render-layer context so the widget can draw its renderer.
class HostContext : public Engine::UIDrawContext {
public:
    // The context is kept by reference, so the DrawContext passed in has to outlive this object.
    explicit HostContext(const Engine::DrawContext& ctx) : ctx_(ctx) {}
    // Deliberately draws nothing, so a draw counted while the widget draws comes from its renderer
    // and not from its geometry.
    void DrawGeometry(Engine::UIWidget&, const Engine::UIGeometry&, const Engine::Texture*) override {}
    float pixelsPerUnit() const override { return 1.0f; }
    std::shared_ptr<Engine::Texture> TextTexture(const std::string&, const std::string&, int, int, float) override {
        return nullptr;
    }
    const Engine::DrawContext* renderContext() const override { return &ctx_; }

private:
    const Engine::DrawContext& ctx_;
};

TEST(UIParticleWidgetTest, TakesTheRendererOverAndDrawsItInItsPlace) {
    Engine::World world;
    Engine::Display display({Engine::DisplayBackend::Null, 100, 100});
    auto* camGo = GameObject::Create("camera");
    camGo->transform()->position({0, 0, -10});
    auto* cam = camGo->AddComponent<Engine::Camera>();
    auto* r = SpriteAt("fx", Color32(255, 255, 255, 255));
    auto shared = std::make_shared<Engine::Material>(Engine::Shader::Find("Default"), "Particles");
    r->sharedMaterial(shared);

    world.Step(0.016f);
    EXPECT_EQ(display.backend().stats().draws, 1);  // drawn by the world pass

    // Adding the widget gives the renderer its own material instance, so changes to it do not
    // reach others that use the shared one. It also sets hostDrawn, which makes the world pass
    // skip the renderer; without that it would be drawn twice.
    auto* w = r->gameObject()->AddComponent<UIParticleWidget>();
    ASSERT_EQ(w->r.get(), r);
    ASSERT_TRUE(w->material());
    EXPECT_NE(w->material(), shared);            // the renderer's own instance
    EXPECT_EQ(r->sharedMaterial(), w->material());
    EXPECT_TRUE(r->hostDrawn);
    world.Step(0.016f);
    EXPECT_EQ(display.backend().stats().draws, 0);  // left to the widget

    Engine::DrawContext ctx{display.backend(), *cam, &display, {0, 0, 100, 100}};
    HostContext host(ctx);
    w->Draw(host);
    EXPECT_EQ(display.backend().stats().draws, 1);

    const auto& geo = w->geometry();
    // The widget still supplies a quad of four vertices, but all lie at zero and so cover no area;
    // what is visible comes from the renderer.
    ASSERT_EQ(geo.verts.size(), 4u);
    for (const auto& v : geo.verts) EXPECT_EQ(v, Vector3::zero());
    auto other = std::make_shared<Engine::Material>();
    w->material(other);
    EXPECT_EQ(w->material(), other);
    EXPECT_TRUE(w->hasChanged());

    w->enabled(false);  // the world pass draws it again
    EXPECT_FALSE(r->hostDrawn);
}

TEST(ShakeEffectTest, StartsAndEndsAtZeroAlsoOverARunningShake) {
    Engine::World world;
    auto* root = GameObject::Create("cameraRoot");
    // A position other than zero, to show that the shake works around local zero and does not
    // return to where the transform was. A transform with an offset of its own would lose it.
    root->transform()->localPosition({3, 4, 5});
    ShakeEffect shake;
    EXPECT_FLOAT_EQ(shake.shakeCameraDuration, 0.3f);
    EXPECT_EQ(shake.shakeCameraVibrato, 42);
    shake.Shake(root->transform());
    EXPECT_EQ(root->transform()->localPosition(), Vector3::zero());
    float most = 0;
    for (int i = 0; i < 6; ++i) {
        world.Step(1 / 60.0f);
        // The largest distance over the frames is kept, as a shake can pass close to zero in a
        // single one. Six frames are 0.1 s, well inside the 0.3 s.
        most = std::max(most, root->transform()->localPosition().magnitude());
    }
    EXPECT_GT(most, 0.05f);  // it does shake
    EXPECT_NE(root->transform()->localPosition(), Vector3::zero());

    shake.Shake(root->transform());  // mid-shake: back to zero and only one shake runs
    EXPECT_EQ(root->transform()->localPosition(), Vector3::zero());
    // The count of 1 shows that the first shake was ended. Two running at once would both write
    // the same local position.
    EXPECT_EQ(Engine::Tweens::TotalActive(), 1);
    // Thirty frames are 0.5 s, longer than the shake, which ends at exactly zero and leaves no
    // active tween.
    world.Steps(30, 1 / 60.0f);
    EXPECT_EQ(root->transform()->localPosition(), Vector3::zero());
    EXPECT_EQ(Engine::Tweens::TotalActive(), 0);

    auto values = Engine::SettingsReader::Parse(R"({"shakeCameraDuration": 0.5, "shakeCameraStrength": [2, 0, 0],
                                                    "shakeCameraFadeOut": true})");
    ASSERT_TRUE(values);
    shake.Apply(*values);
    EXPECT_FLOAT_EQ(shake.shakeCameraDuration, 0.5f);
    EXPECT_EQ(shake.shakeCameraStrength, Vector3(2, 0, 0));
    EXPECT_TRUE(shake.shakeCameraFadeOut);
    // Apply changes only the settings that are given. Randomness is not among them and keeps its
    // value of 70.
    EXPECT_FLOAT_EQ(shake.shakeCameraRandomness, 70.0f);
}

}  // namespace
