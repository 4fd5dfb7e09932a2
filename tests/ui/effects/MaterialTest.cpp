/*
 * Checks how one shared cache swaps a renderer's material for a registered clone, recolours that
 * clone and puts the origin back. Most tests go through a fixture that gives one object a sprite
 * renderer with a known origin material, call the cache's setters, then compare what the renderer
 * shows with what the cache holds, since the two can differ. The last test draws through the
 * software back-end instead and reads pixels. There a world step has to come between a material
 * change and the read, because the read returns the last drawn frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "support/SoftwareBackend.h"
#include "ui/effects/MaterialCacheManager.h"
#include "ui/effects/MaterialExtension.h"
#include "PixelView.h"

using namespace Tavix;
using Engine::Color;
using Engine::GameObject;
using Engine::Material;

namespace {

class MaterialCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        cache = MaterialCacheManager::instance();
        origin = std::make_shared<Material>(Engine::Shader::Find("Default"), "Crate");
        target = GameObject::Create("crate");
        renderer = target->AddComponent<Engine::SpriteRenderer>();
        renderer->sharedMaterial(origin);
    }
    // Compares by pointer first, so a clone can't pass for the origin by having the same shader. A
    // renderer without a material, or a material without a shader, gives "?".
    std::string ShownShader() const {
        auto m = renderer->sharedMaterial();
        if (m == origin) return "origin";
        return m && m->shader() ? m->shader()->name() : "?";
    }

    // Declared first, so it exists before SetUp creates objects and is destroyed after the
    // material pointer below has been released.
    Engine::World world;
    MaterialCacheManager* cache = nullptr;
    std::shared_ptr<Material> origin;
    GameObject* target = nullptr;
    Engine::SpriteRenderer* renderer = nullptr;
};

// The maps are checked as a whole and not just for this object, so the test also needs the cache
// to start without entries from elsewhere.
TEST_F(MaterialCacheTest, ObjectWithoutRenderersIsLeftAlone) {
    auto* empty = GameObject::Create("empty");
    cache->SetGray(empty);
    cache->SetTint(empty, Color::red());
    cache->SetAlpha(empty, 0.5f);
    EXPECT_FALSE(cache->IsRegistered(empty));
    EXPECT_TRUE(cache->originMaterials.empty());
    EXPECT_TRUE(cache->clonedMaterials.empty());
    EXPECT_TRUE(cache->renderers.empty());
}

// Each row runs a sequence of operations on one target, then checks what its renderer shows
// and which shader its registered clone has.
TEST_F(MaterialCacheTest, OperationSequences) {
    enum Op { Gray, Tint, Alpha1, AlphaHalf, White, Bright, Revert };
    struct Row {
        const char* what;
        std::vector<Op> ops;
        std::string shown;       // "origin" or the shader name of what the renderer shows
        std::string registered;  // the clone's shader, empty when not registered
    };
    // Alpha 1 is the case where shown and registered part: the renderer gets the origin back while
    // the clone stays in the cache. Alpha on a tinted target reuses the tint clone, so no row
    // expects the alpha shader after Tint.
    const Row rows[] = {
        {"gray", {Gray}, MaterialCacheManager::SHADER_GRAY_SCALE_VERT, MaterialCacheManager::SHADER_GRAY_SCALE_VERT},
        {"gray then tint", {Gray, Tint}, MaterialCacheManager::SHADER_TINT, MaterialCacheManager::SHADER_TINT},
        {"alpha 1 keeps the clone", {Alpha1}, "origin", MaterialCacheManager::SHADER_GRAY_ALPHA},
        {"alpha 0.5", {AlphaHalf}, MaterialCacheManager::SHADER_GRAY_ALPHA, MaterialCacheManager::SHADER_GRAY_ALPHA},
        {"tint then alpha keeps tint", {Tint, AlphaHalf}, MaterialCacheManager::SHADER_TINT, MaterialCacheManager::SHADER_TINT},
        {"tint then alpha 1", {Tint, Alpha1}, "origin", MaterialCacheManager::SHADER_TINT},
        {"white", {White}, MaterialCacheManager::SHADER_WHITE, MaterialCacheManager::SHADER_WHITE},
        {"brightness", {Bright}, MaterialCacheManager::SHADER_UNLIT_ALPHA, MaterialCacheManager::SHADER_UNLIT_ALPHA},
        {"gray then revert", {Gray, Revert}, "origin", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The rows share one target. Without this, the tint clone left by the second row would
        // still be registered in the "alpha 1" row, which expects the alpha shader.
        cache->RevertMaterial(target);
        for (Op op : row.ops) {
            switch (op) {
                case Gray: cache->SetGray(target); break;
                case Tint: cache->SetTint(target, Color(1, 0, 0, 1)); break;
                case Alpha1: cache->SetAlpha(target, 1.0f); break;
                case AlphaHalf: cache->SetAlpha(target, 0.5f); break;
                case White: cache->SetWhite(target, 0.25f); break;
                case Bright: cache->SetBrightness(target, 0.5f); break;
                case Revert: cache->RevertMaterial(target); break;
            }
        }
        EXPECT_EQ(ShownShader(), row.shown);
        auto clone = cache->CloneOf(target);
        EXPECT_EQ(clone ? clone->shader()->name() : "", row.registered);
        if (clone) {
            EXPECT_EQ(clone->name, "Crate_Clone");
        }
    }
}

TEST_F(MaterialCacheTest, SameShaderKeepsTheCloneAnotherReplacesIt) {
    cache->SetGray(target);
    auto gray = cache->CloneOf(target);
    // Watches the gray clone without owning it.
    std::weak_ptr<Material> grayAlive = gray;
    cache->SetGray(target);
    EXPECT_EQ(cache->CloneOf(target), gray);
    // False here means nothing new was registered: the clone already has this shader.
    EXPECT_FALSE(cache->RegisterMaterial(target, MaterialCacheManager::SHADER_GRAY_SCALE_VERT));
    // The test's own reference has to go first, or the clone would outlive its replacement and the
    // expiry check below would fail.
    gray.reset();

    cache->SetTint(target, Color(0, 1, 0, 0.5f));
    EXPECT_TRUE(grayAlive.expired());  // the gray clone is gone
    auto tint = cache->CloneOf(target);
    EXPECT_EQ(tint->color, Color(0, 1, 0, 0.5f));
    EXPECT_EQ(renderer->sharedMaterial(), tint);
    // At the time of the tint the renderer was showing the gray clone. That clone must not be
    // recorded as the origin, or a later revert would bring back gray.
    EXPECT_EQ(cache->originMaterials[target->instanceId()], origin);

    cache->SetAlpha(target, 0.5f);  // a tint clone takes the alpha
    EXPECT_FLOAT_EQ(tint->color.a, 0.5f);
    EXPECT_FALSE(cache->RegisterMaterial(target, "TAVIX/NoSuchShader"));
}

TEST_F(MaterialCacheTest, ColoursOfBrightnessWhiteAndAlpha) {
    // Set before the clone is made, so the 0.8 alpha expected below has to come from the origin.
    origin->color = Color(1, 1, 1, 0.8f);
    cache->SetBrightness(target, 0.5f);
    EXPECT_EQ(cache->CloneOf(target)->color, Color(0.5f, 0.5f, 0.5f, 0.8f));
    cache->SetWhite(target, 0.25f);
    EXPECT_FLOAT_EQ(cache->CloneOf(target)->color.a, 0.25f);
    EXPECT_EQ(origin->color, Color(1, 1, 1, 0.8f));  // the origin is never changed

    Material m;
    m.color = Color(0.2f, 0.4f, 0.6f, 1);
    MaterialExtension::SetAlpha(m, 0.3f);
    EXPECT_EQ(m.color, Color(0.2f, 0.4f, 0.6f, 0.3f));
    // Brightness is written to all three channels, not multiplied in: 0.2, 0.4, 0.6 become 2, 2, 2
    // and not 0.4, 0.8, 1.2. It isn't clamped to 1 either, and alpha stays 0.3.
    MaterialExtension::SetBrightness(m, 2);
    EXPECT_EQ(m.color, Color(2, 2, 2, 0.3f));
    MaterialExtension::SetColor(m, Color::blue());
    EXPECT_EQ(m.color, Color::blue());
}

TEST_F(MaterialCacheTest, RenderersOfActiveDescendantsOnly) {
    auto* on = GameObject::Create("on", target->transform());
    auto* onR = on->AddComponent<Engine::SpriteRenderer>();
    auto* off = GameObject::Create("off", target->transform());
    auto* offR = off->AddComponent<Engine::SpriteRenderer>();
    // Has to be switched off before SetGray, which gathers the renderers. The two expected are the
    // target's own and the one on "on".
    off->SetActive(false);
    cache->SetGray(target);
    auto clone = cache->CloneOf(target);
    EXPECT_EQ(cache->renderers[target->instanceId()].size(), 2u);
    EXPECT_EQ(onR->sharedMaterial(), clone);
    EXPECT_EQ(offR->sharedMaterial(), nullptr);
    cache->RevertMaterial(target);
    // This renderer had no shared material before SetGray, so reverting doesn't restore its
    // earlier state.
    EXPECT_EQ(onR->sharedMaterial(), origin);  // the first renderer's material goes on all
}

TEST_F(MaterialCacheTest, EntriesFollowObjectIdsNotAddresses) {
    cache->SetGray(target);
    // Read now, because the pointer must not be used once the object is destroyed.
    uint64_t oldId = target->instanceId();
    Engine::DestroyImmediate(target);
    world.Step(0.016f);
    // A new object, whatever address it gets, is not the destroyed one.
    for (int i = 0; i < 8; ++i) {
        // Repeated create and destroy gives the old address several chances to come back, which
        // would expose a cache keyed by pointer.
        auto* fresh = GameObject::Create("fresh");
        auto* r = fresh->AddComponent<Engine::SpriteRenderer>();
        EXPECT_FALSE(cache->IsRegistered(fresh));
        cache->SetAlpha(fresh, 1.0f);
        EXPECT_EQ(cache->originMaterials[fresh->instanceId()], nullptr);
        EXPECT_EQ(r->sharedMaterial(), nullptr);  // its own (default) material
        // With no shared material to copy, the clone is made from the default one and takes its
        // name plus the usual suffix.
        EXPECT_EQ(cache->CloneOf(fresh)->name, "Default_Clone");
        Engine::DestroyImmediate(fresh);
    }
    EXPECT_EQ(cache->originMaterials[oldId], origin);
}

// The software renderer really draws a gray material in grey.
TEST(MaterialCachePixels, GrayMaterialDrawsGrey) {
    Engine::World world;
    Engine::Display display(TestSupport::SoftwareBackend(64, 64));
    Engine::Camera* cam = PixelCamera();
    // One world unit at the origin covers about ten pixels around (50, 50), so the pixel read lies
    // inside the sprite.
    GameObject* go = SpriteAt("red", Engine::Color32(255, 0, 0, 255))->gameObject();
    auto read = [&] { return PixelAt(display, cam, 50, 50); };
    world.Step(0.016f);
    EXPECT_EQ(read(), Engine::Color32(255, 0, 0, 255));

    MaterialCacheManager::instance()->SetGray(go);
    world.Step(0.016f);
    Engine::Color32 grey = read();
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_EQ(grey.g, grey.b);
    // The bounds leave room for the usual luminance weights: 0.2126 x 255 is about 54 and 0.299 x
    // 255 about 76.
    EXPECT_GT(grey.r, 30);   // red's luminance, not black
    EXPECT_LT(grey.r, 140);

    MaterialCacheManager::instance()->SetAlpha(go, 1.0f);  // gray stays registered, origin shown
    world.Step(0.016f);
    EXPECT_EQ(read(), Engine::Color32(255, 0, 0, 255));
}

}  // namespace
