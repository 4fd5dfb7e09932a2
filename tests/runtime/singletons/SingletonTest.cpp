/*
 * Exercises four singleton bases: two for components, one for settings read from content, and one
 * for an ordinary class. Component tests run in a fresh world and move object lifetimes along with
 * Destroy, LoadScene and world.Step, then ask the type what is left. IsExistInstance only asks,
 * while instance() creates on demand, so the order of these calls matters in each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "runtime/events/EventBusInternal.h"
#include "runtime/singletons/SingletonClass.h"
#include "runtime/singletons/SingletonMB.h"
#include "runtime/singletons/SingletonMB2.h"
#include "runtime/singletons/SingletonSO.h"

namespace SingletonTest {

struct Keeper : Tavix::SingletonMB<Keeper> {};
struct Local : Tavix::SingletonMB2<Local> {};
// Must never be asked for instance() here: its test relies on nothing having created the object.
struct Untouched : Tavix::SingletonMB<Untouched> {};

// Reads its own instance while it is being created.
struct Reentrant : Tavix::SingletonMB<Reentrant> {
    // Filled by a nested instance() call during creation; if it equals the outer result, creation
    // did not start a second object.
    Reentrant* seenInAwake = nullptr;
    void Awake() override { seenInAwake = instance(); }
};

struct Options : Tavix::SingletonSO<Options> {
    int volume = 7;
    std::string title = "default";
    // Each field is also its own default: a name that is not authored leaves the initializer in
    // place.
    void Apply(const Engine::SettingsReader& r) override {
        r.Get("volume", volume);
        r.Get("title", title);
    }
};
// Does not override Apply, so level keeps its initializer.
struct MissingOptions : Tavix::SingletonSO<MissingOptions> {
    int level = 3;
};

class Hidden : public Tavix::SingletonClass<Hidden> {
    // The base builds the object, so it needs access to the private constructor.
    friend class Tavix::SingletonClass<Hidden>;
    Hidden() = default;

public:
    int value = 1;
};

// Gives the name test a template argument that has a namespace of its own.
template <class T>
struct Box {};

}  // namespace SingletonTest

namespace {

using namespace SingletonTest;

// Must match the logged text exactly, including the two spaces before the dash.
const char* kDuplicateMB =
    "[SingletonMB] Something went really wrong  - there should never be more than 1 singleton! Reopening the scene "
    "might fix it.";

// The world is new for each test, but the singleton accessors are static, so an instance from an
// earlier world must not count as existing in the next one.
struct SingletonFixture : ::testing::Test {
    SingletonFixture() { Engine::Log::SetEcho(false); }
    Engine::World world;
    Engine::LogCapture log;

    int CountNamed(const std::string& name) {
        int n = 0;
        for (auto* go : world.AllObjects())
            if (go->name() == name) ++n;
        return n;
    }
};

TEST_F(SingletonFixture, FirstAccessCreatesOneKeptObjectAndSecondReusesIt) {
    EXPECT_FALSE(Keeper::IsExistInstance());
    Keeper* k = Keeper::instance();
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(Keeper::IsExistInstance());
    EXPECT_EQ(k->gameObject()->name(), "_Keeper");
    EXPECT_EQ(k->gameObject()->GetComponents<Keeper>().size(), 1u);
    EXPECT_EQ(k->gameObject()->scene(), "DontDestroyOnLoad");
    // A second component appearing later is not looked for: the cached one is answered, no error.
    Engine::GameObject::Create("other")->AddComponent<Keeper>();
    EXPECT_EQ(Keeper::instance(), k);
    EXPECT_EQ(CountNamed("_Keeper"), 1);
    EXPECT_EQ(log.Count(kDuplicateMB), 0);
}

TEST_F(SingletonFixture, DuplicatesLogOncePerLookupAndTheFirstFoundIsUsed) {
    // Both components exist before the first instance() call, so the lookup meets two. The second
    // call reuses the answer, hence one error and not two.
    Keeper* first = Engine::GameObject::Create("a")->AddComponent<Keeper>();
    Engine::GameObject::Create("b")->AddComponent<Keeper>();
    EXPECT_EQ(Keeper::instance(), first);
    EXPECT_EQ(Keeper::instance(), first);
    EXPECT_TRUE(Keeper::IsExistInstance());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, kDuplicateMB), 1);
    EXPECT_EQ(CountNamed("_Keeper"), 0);
}

TEST_F(SingletonFixture, DestroyedInstanceIsLookedForAgain) {
    // Identity by weak handle and instance id: a new object may reuse the destroyed one's address.
    Engine::Ref<Keeper> first = Keeper::instance();
    // Copied now, because the handle no longer leads to an object after the destruction.
    const uint64_t firstId = first->instanceId();
    Engine::Destroy(first->gameObject());
    world.Step(1 / 60.f);
    EXPECT_FALSE(first);
    EXPECT_FALSE(Keeper::IsExistInstance());
    Keeper* again = Keeper::instance();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->instanceId(), firstId);
    EXPECT_EQ(CountNamed("_Keeper"), 1);
}

TEST_F(SingletonFixture, SceneComponentLivesWithItsSceneThenOneIsCreated) {
    // The scene builder is empty, so the new scene brings no Keeper of its own.
    Engine::SceneManager::Register("SingletonNext", [] {});
    Keeper* placed = Engine::GameObject::Create("placed")->AddComponent<Keeper>();
    EXPECT_EQ(Keeper::instance(), placed);
    // A component found in a scene is used where it stands and is not moved to the kept scene, so
    // it goes away with the load below.
    EXPECT_NE(placed->gameObject()->scene(), "DontDestroyOnLoad");
    Engine::SceneManager::LoadScene("SingletonNext");
    world.Step(1 / 60.f);
    EXPECT_FALSE(Keeper::IsExistInstance());
    Keeper* made = Keeper::instance();
    EXPECT_EQ(made->gameObject()->name(), "_Keeper");
}

TEST_F(SingletonFixture, SingletonMB2CreationDiesWithTheScene) {
    Engine::SceneManager::Register("SingletonNext2", [] {});
    Local* l = Local::instance();
    EXPECT_EQ(l->gameObject()->name(), "_Local");
    // Unlike SingletonMB, this base leaves the object it creates in the current scene.
    EXPECT_NE(l->gameObject()->scene(), "DontDestroyOnLoad");
    Engine::SceneManager::LoadScene("SingletonNext2");
    world.Step(1 / 60.f);
    EXPECT_FALSE(Local::IsExistInstance());
}

TEST_F(SingletonFixture, NeverAccessedTypeCreatesNothing) {
    EXPECT_FALSE(Untouched::IsExistInstance());
    EXPECT_EQ(CountNamed("_Untouched"), 0);
}

TEST_F(SingletonFixture, CreationHookMayReadTheSameInstance) {
    Reentrant* r = Reentrant::instance();
    EXPECT_EQ(r->seenInAwake, r);
    EXPECT_EQ(CountNamed("_Reentrant"), 1);
}

TEST_F(SingletonFixture, ShortNamesDropTheNamespace) {
    EXPECT_EQ(Tavix::TypeNameOf<Tavix::EventBusSystem::EventBusInternal>::shortName(), "EventBusInternal");
    EXPECT_EQ(Tavix::TypeNameOf<Tavix::EventBusSystem::EventBusInternal>::full(),
              "Tavix::EventBusSystem::EventBusInternal");
    // Only the qualifier of the outer name goes. Cutting at the last "::" of the whole text would
    // leave "EventTag>".
    EXPECT_EQ(Tavix::TypeNameOf<Box<Tavix::EventBusSystem::EventTag>>::shortName(),
              "Box<Tavix::EventBusSystem::EventTag>");
    EXPECT_EQ(Tavix::TypeNameOf<int>::shortName(), "int");
}

TEST(SingletonSettings, AuthoredValuesOverDefaultsAndDefaultsWhenMissing) {
    Engine::Log::SetEcho(false);
    Engine::World world;
    // Set before the first instance() call, since the authored values are applied when the object
    // is made.
    Engine::Resources::contentRoot(std::string(TAVIX_TEST_DATA_DIR) + "/runtime");
    Options* o = Options::instance();
    // The authored 3 replaces the initializer 7.
    EXPECT_EQ(o->volume, 3);
    EXPECT_EQ(o->title, "default");  // not authored: constructor default stands
    EXPECT_EQ(Options::instance(), o);
    EXPECT_TRUE(Options::IsExistInstance());
    MissingOptions* m = MissingOptions::instance();
    // This 3 is the initializer of level and has nothing to do with the authored volume.
    EXPECT_EQ(m->level, 3);
    // The content root is shared by the whole process, so it is put back for later tests.
    Engine::Resources::contentRoot(TAVIX_CONTENT_DIR);
}

TEST(SingletonPlain, PrivateConstructorAndOneInstance) {
    Hidden* h = Hidden::instance();
    h->value = 5;
    EXPECT_EQ(Hidden::instance(), h);
    // A newly built object would read 1 here.
    EXPECT_EQ(Hidden::instance()->value, 5);
}

}  // namespace
