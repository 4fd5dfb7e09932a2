/*
 * Checks scene switching and the loading of settings and templates. Scenes and templates are
 * registered under a name with a function that builds their objects. A scene load is only a
 * request, carried out by a later world step, whereas resources are returned at once. The settings
 * test points the shared content root at a temporary folder and puts it back at the end.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

using namespace Engine;

TEST(SceneTest, SwitchHappensAtFrameBoundaryAndKeptObjectsSurvive) {
    World world;
    SceneManager::Register("One", [] { GameObject::Create("one-root"); });
    SceneManager::Register("Two", [] { GameObject::Create("two-root"); });
    SceneManager::LoadScene("One");
    world.Step(0.016f);
    EXPECT_EQ(SceneManager::activeScene(), "One");
    auto* kept = GameObject::Create("kept");
    auto* keptChild = GameObject::Create("kept-child", kept->transform());
    // Only the parent is marked; its child must survive the switch along with it.
    DontDestroyOnLoad(kept);
    Ref<GameObject> oneRoot(GameObject::Find("one-root"));
    ASSERT_TRUE(oneRoot);
    std::vector<std::string> events;
    // The listeners are added after scene One was loaded, so only the switch to Two is recorded.
    SceneManager::AddSceneUnloading([&](const std::string& s) { events.push_back("unload:" + s); });
    SceneManager::AddSceneLoaded([&](const std::string& s) { events.push_back("loaded:" + s); });

    auto op = SceneManager::LoadSceneAsync("Two");
    EXPECT_TRUE(oneRoot);  // nothing happens before the frame boundary
    EXPECT_FALSE(op->isDone);
    world.Step(0.016f);
    EXPECT_TRUE(op->isDone);
    EXPECT_FALSE(oneRoot);
    EXPECT_NE(GameObject::Find("two-root"), nullptr);
    EXPECT_EQ(GameObject::Find("kept"), kept);
    EXPECT_EQ(GameObject::Find("kept-child"), keptChild);
    // The old scene's unloading is announced before the new scene is reported loaded.
    EXPECT_EQ(events, (std::vector<std::string>{"unload:One", "loaded:Two"}));
}

TEST(SceneTest, AsyncLoadWaitsForActivation) {
    World world;
    SceneManager::Register("Three", [] { GameObject::Create("three"); });
    auto op = SceneManager::LoadSceneAsync("Three");
    // Must be set before the next step, which would otherwise finish the load.
    op->allowSceneActivation = false;
    world.Steps(3, 0.016f);
    EXPECT_FALSE(op->isDone);
    // A load held back this way stops at 0.9 and keeps that value until activation is allowed.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    op->allowSceneActivation = true;
    world.Step(0.016f);
    EXPECT_TRUE(op->isDone);
}

TEST(SceneTest, UnknownSceneIsAnErrorNotACrash) {
    World world;
    Log::SetEcho(false);
    LogCapture log;
    SceneManager::LoadScene("Nope");
    world.Step(0.016f);
    EXPECT_EQ(log.Count(LogLevel::Error, "Nope"), 1);
    Log::SetEcho(true);
}

namespace {
struct DemoSettings : SettingsAsset {
    int count = 3;
    float speed = 1.5f;
    std::string title = "default";
    std::vector<int> list{1, 2};
    // Each read leaves its field alone when the key is missing or of the wrong kind, so the
    // initialisers above serve as the defaults.
    void Apply(const SettingsReader& r) override {
        r.Get("count", count);
        r.Get("speed", speed);
        r.Get("title", title);
        r.Get("list", list);
    }
};
}  // namespace

TEST(ResourcesTest, SettingsAssetTakesJsonOverDefaultsAndIgnoresBadFiles) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("res_test_" + std::to_string(::getpid()));
    fs::create_directories(dir / "settings");
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // it is loaded.
    std::ofstream(dir / "settings" / "DemoSettings.json") << R"({"count": 7, "title": "authored", "speed": "wrong kind"})";
    // Broken on purpose, and holding text that could be recognised if the error message quoted the
    // file.
    std::ofstream(dir / "settings" / "Broken.json") << R"({"key": "s3cret-value" oops})";
    std::string oldRoot = Resources::contentRoot();
    Resources::contentRoot(dir.string());
    {
        World world;
        auto s = Resources::LoadSettings<DemoSettings>("DemoSettings");
        EXPECT_EQ(s->count, 7);
        EXPECT_EQ(s->title, "authored");
        EXPECT_FLOAT_EQ(s->speed, 1.5f);  // wrong kind keeps the default
        EXPECT_EQ(s->list, (std::vector<int>{1, 2}));
        EXPECT_EQ(Resources::LoadSettings<DemoSettings>("DemoSettings"), s);  // made once

        Log::SetEcho(false);
        LogCapture log;
        auto b = Resources::LoadSettings<DemoSettings>("Broken");
        // An unreadable file still gives a usable asset, with its defaults.
        EXPECT_EQ(b->count, 3);
        EXPECT_EQ(log.Count(LogLevel::Error, "Broken"), 1);
        EXPECT_EQ(log.Count("s3cret"), 0);  // the file's text never reaches the log
        Log::SetEcho(true);
    }
    Resources::contentRoot(oldRoot);
    fs::remove_all(dir);
}

TEST(ResourcesTest, TemplatesBuildFreshCopiesAndWrongTypesReadAsNull) {
    World world;
    Resources::RegisterTemplate("Test/Box", [] {
        auto* go = GameObject::Create("Box");
        GameObject::Create("Lid", go->transform());
        return go;
    });
    auto prefab = Resources::Load<Prefab>("Test/Box");
    // Stops the test here on failure, since the lines below dereference the template.
    ASSERT_TRUE(prefab);
    auto* parent = GameObject::Create("parent");
    auto* a = prefab->Instantiate(parent->transform());
    auto* b = prefab->Instantiate();
    EXPECT_NE(a, b);
    EXPECT_EQ(a->transform()->parent(), parent->transform());
    // The lid; each copy runs the builder again and gets its own.
    EXPECT_EQ(a->transform()->childCount(), 1);
    // The name is known but belongs to a template, so asking for another type gives null, just as
    // an unknown name does.
    EXPECT_EQ(Resources::Load<SettingsAsset>("Test/Box"), nullptr);
    EXPECT_EQ(Resources::Load<Prefab>("Test/Missing"), nullptr);
}
