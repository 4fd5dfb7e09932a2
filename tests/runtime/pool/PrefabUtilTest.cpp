/*
 * Tests loading templates by path, making named and placed copies of them, and the helpers that
 * find, create or rename objects by name. The asset provider is tested alongside: it asks a loader
 * that can be replaced, makes copies by the same naming rule and reports under its own log prefix.
 * A failed load gives null together with a logged error, so the fixture captures the log for each
 * test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "runtime/pool/PrefabUtil.h"
#include "runtime/files/ResourceAssetProvider.h"
#include "runtime/files/ResourceAssetProviderEmbed.h"

namespace {

using Engine::Vector3;
using Tavix::PrefabUtil;
using Tavix::ResourceAssetProvider;

struct PrefabFixture : ::testing::Test {
    PrefabFixture() {
        Engine::Log::SetEcho(false);
        // The builder names its root differently, so the copy's name must come from the template.
        for (const char* path : {"UI/Toasts/ToastItem", "Block", "Game/Chef"})
            Engine::Resources::RegisterTemplate(path, [] {
                auto* go = Engine::GameObject::Create("built");
                // The child lets a test see that the whole hierarchy is copied and not just the
                // root.
                Engine::GameObject::Create("child", go->transform());
                return go;
            });
    }
    // Null drops a loader that a test has installed. The setting is static and would otherwise
    // stay in force for the tests that follow.
    ~PrefabFixture() override { ResourceAssetProvider::impl(nullptr); }
    Engine::World world;
    Engine::LogCapture log;
};

// Compares axis by axis with a tolerance, because positions and angles that have gone through
// parent transforms carry float rounding.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(PrefabFixture, LoadReportsEmptyAndMissingPaths) {
    EXPECT_EQ(PrefabUtil::Load<Engine::Prefab>(""), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[TAVIX::PrefabUtil] Load:: res="), 1);
    EXPECT_EQ(PrefabUtil::Load<Engine::Prefab>("Game/Nothing"), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[TAVIX::PrefabUtil] Load:: not loaded, res=Game/Nothing"), 1);
    EXPECT_NE(PrefabUtil::Load<Engine::Prefab>("Block"), nullptr);
    // Two failures gave two errors, so the successful load added none.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2);
}

TEST_F(PrefabFixture, CopiesByPathAreNamedAfterTheLastSegment) {
    struct Case {
        const char* path;
        const char* name;
    };
    // A path without a slash is its own last segment, which the second case covers.
    for (const Case& c : {Case{"UI/Toasts/ToastItem", "ToastItem"}, Case{"Block", "Block"}}) {
        Engine::GameObject* go = PrefabUtil::Instantiate(c.path);
        ASSERT_NE(go, nullptr) << c.path;
        EXPECT_EQ(go->name(), c.name);
        EXPECT_EQ(go->childCount(), 1);
    }
    auto chef = Engine::Resources::Load<Engine::Prefab>("Game/Chef");
    EXPECT_EQ(PrefabUtil::Instantiate(chef.get())->name(), "Chef");
}

TEST_F(PrefabFixture, MissingTemplateLogsAndGivesNone) {
    EXPECT_EQ(PrefabUtil::Instantiate("Game/Missing"), nullptr);
    EXPECT_TRUE(log.Has("[TAVIX::PrefabUtil] Load:: not loaded, res=Game/Missing"));
    // The cast picks the overload that takes a template pointer. A null template gives null, not
    // an empty object.
    EXPECT_EQ(PrefabUtil::Instantiate(static_cast<const Engine::Prefab*>(nullptr)), nullptr);
}

TEST_F(PrefabFixture, CopyIsPlacedInTheWorldThenKeptThereUnderTheParent) {
    auto* parent = Engine::GameObject::Create("parent");
    parent->transform()->position({10, 0, 0});
    Engine::GameObject* go = PrefabUtil::Instantiate("Block", parent->transform(), {1, 2, 3}, {0, 0, 90});
    EXPECT_EQ(go->transform()->parent(), parent->transform());
    // The position given is a world position and is kept when the parent is set. With the parent
    // at x = 10 and the copy at x = 1, the local x is 1 - 10 = -9; taken as local, it would have
    // put the copy at world x = 11.
    ExpectNear(go->transform()->position(), {1, 2, 3});
    ExpectNear(go->transform()->localPosition(), {-9, 2, 3});
    ExpectNear(go->transform()->eulerAngles(), {0, 0, 90});
}

TEST_F(PrefabFixture, CreateEmptyUsesTheNameUnlessItIsEmpty) {
    auto* parent = Engine::GameObject::Create("parent");
    Engine::GameObject* named = PrefabUtil::CreateEmpty("holder", parent->transform(), {0, 5, 0});
    EXPECT_EQ(named->name(), "holder");
    EXPECT_EQ(named->transform()->parent(), parent->transform());
    ExpectNear(named->transform()->position(), {0, 5, 0});
    // With an empty name the object keeps some default one. The test relies only on it not being
    // empty, not on its wording.
    EXPECT_FALSE(PrefabUtil::CreateEmpty("")->name().empty());
}

TEST_F(PrefabFixture, GetOrCreateTransformFindsOrMakesByName) {
    auto* root = Engine::GameObject::Create("Root");
    auto* child = Engine::GameObject::Create("Child", root->transform());
    EXPECT_EQ(PrefabUtil::GetOrCreateTransform("Root/Child"), child->transform());
    // Nothing matches this path, so an object is made and named after the last segment. It has no
    // parent: the leading "Canvas" does not become an object above it.
    Engine::Transform* made = PrefabUtil::GetOrCreateTransform("Canvas/Popups");
    EXPECT_EQ(made->gameObject()->name(), "Popups");
    EXPECT_EQ(made->parent(), nullptr);

    // With a parent given, the name is looked up below that parent, and an object that is not
    // found is made there.
    EXPECT_EQ(PrefabUtil::GetOrCreateTransform("Child", root->transform()), child->transform());
    Engine::Transform* under = PrefabUtil::GetOrCreateTransform("Slot", root->transform());
    EXPECT_EQ(under->parent(), root->transform());
    EXPECT_EQ(under->gameObject()->name(), "Slot");
    // Asking again must return the object just made, not a second one with the same name.
    EXPECT_EQ(PrefabUtil::GetOrCreateTransform("Slot", root->transform()), under);
}

TEST_F(PrefabFixture, RenameTransformRenamesTheFoundObject) {
    auto* go = Engine::GameObject::Create("Old");
    EXPECT_EQ(PrefabUtil::RenameTransform("Old", "New"), go->transform());
    EXPECT_EQ(go->name(), "New");
    // The object no longer answers to its old name, so the lookup finds nothing and nothing is
    // renamed.
    EXPECT_EQ(PrefabUtil::RenameTransform("Old", "Other"), nullptr);
}

TEST_F(PrefabFixture, ProviderLogsUnderItsOwnPrefix) {
    // Four cases follow: an empty name and a failed load, each without and with a path. The
    // message mentions the path only when one was passed, so each call needs its own text.
    EXPECT_EQ(ResourceAssetProvider::Load<Engine::Prefab>(""), nullptr);
    EXPECT_TRUE(log.Has("[NUVIK::ResourceAssetProvider] Load:: name="));
    EXPECT_EQ(ResourceAssetProvider::Load<Engine::Prefab>("Nope"), nullptr);
    EXPECT_TRUE(log.Has("[NUVIK::ResourceAssetProvider] Load:: not loaded, name=Nope"));
    EXPECT_EQ(ResourceAssetProvider::Load<Engine::Prefab>("", "UI"), nullptr);
    EXPECT_TRUE(log.Has("[NUVIK::ResourceAssetProvider] Load:: path=UI, name="));
    EXPECT_EQ(ResourceAssetProvider::Load<Engine::Prefab>("Nope", "UI"), nullptr);
    EXPECT_TRUE(log.Has("[NUVIK::ResourceAssetProvider] Load:: not loaded, path=UI, name=Nope"));
    // A failed load carries through to the copy: the caller gets null and not an empty object.
    EXPECT_EQ(ResourceAssetProvider::CreateSceneObject("Nope"), nullptr);
}

TEST_F(PrefabFixture, EmbeddedLoaderJoinsPathAndName) {
    Tavix::ResourceAssetProviderEmbed embed;
    // Path and name are joined with a slash before the lookup, and an empty path adds nothing in
    // front. "UI/Toasts" with "ToastItem" therefore matches a registered template, while "UI" with
    // "ToastItem" does not. The single-argument form takes the full path as the name.
    EXPECT_NE(embed.Load("Block", ""), nullptr);
    EXPECT_NE(embed.Load("ToastItem", "UI/Toasts"), nullptr);
    EXPECT_EQ(embed.Load("ToastItem", "UI"), nullptr);
    EXPECT_NE(embed.Load("Game/Chef"), nullptr);

    auto* parent = Engine::GameObject::Create("parent");
    // No loader has been installed in this test, so this also covers the provider's default one.
    Engine::GameObject* go = ResourceAssetProvider::CreateSceneObject(parent->transform(), "ToastItem", "UI/Toasts");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name(), "ToastItem");
    EXPECT_EQ(go->transform()->parent(), parent->transform());
}

TEST_F(PrefabFixture, ReplacedLoaderIsAsked) {
    // Ignores what it is asked for and returns the "Block" template, so a copy of that name shows
    // that the request went through this loader. Both overloads give the same answer, whichever
    // one the provider calls.
    struct Fixed : Tavix::IResourceAssetProviderImpl {
        std::shared_ptr<Engine::Asset> Load(const std::string&) override {
            return Engine::Resources::LoadAsset("Block");
        }
        std::shared_ptr<Engine::Asset> Load(const std::string& name, const std::string&) override { return Load(name); }
    };
    ResourceAssetProvider::impl(std::make_shared<Fixed>());
    // No template is registered under this name, so an ordinary lookup would fail.
    Engine::GameObject* go = ResourceAssetProvider::CreateSceneObject("Anything");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name(), "Block");
}

struct Picture : Engine::Asset {};
// Has just the setter that SetTexture calls on a widget, and keeps the pointer so that a test can
// compare it.
struct FakeWidget {
    std::shared_ptr<Picture> current;
    void texture(std::shared_ptr<Picture> t) { current = std::move(t); }
};

TEST_F(PrefabFixture, SetTextureKeepsTheWidgetWhenTheTextureIsMissing) {
    auto pic = std::make_shared<Picture>();
    Engine::Resources::Register("Art/Chef", pic);
    FakeWidget w;
    ResourceAssetProvider::SetTexture<Picture>(&w, "Chef", "Art");
    EXPECT_EQ(w.current, pic);
    // The load fails, so the setter must not be called with null: the earlier picture stays.
    ResourceAssetProvider::SetTexture<Picture>(&w, "Nothing");
    EXPECT_EQ(w.current, pic);
    EXPECT_TRUE(log.Has("[NUVIK::ResourceAssetProvider] Load:: not loaded, name=Nothing"));
}

}  // namespace
