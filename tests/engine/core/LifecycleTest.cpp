/*
 * Pins down the order in which component hooks run as objects are created, switched, stepped and
 * destroyed, together with lookups, reparenting, messages and logging across threads. Components
 * append their tag and the hook's name to one shared list, and the tests compare that list with
 * the exact sequence expected. It is emptied before each fixture test and again within a test
 * wherever set-up calls should not count. The later tests change or destroy objects from inside
 * hooks, where the remaining components must still get the right calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace Engine;

namespace {

// Global, so that it outlives the fixture's world and any hook run while that world is torn down
// can still write to it.
std::vector<std::string> g_calls;

class Probe : public Component {
public:
    // Read at the time of each call. On an active object Awake and OnEnable run inside
    // AddComponent, so a tag set on its result comes too late for them and they are recorded under
    // "p".
    std::string tag = "p";
    void Awake() override { g_calls.push_back(tag + ":Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ":OnEnable"); }
    void Start() override { g_calls.push_back(tag + ":Start"); }
    void Update() override { g_calls.push_back(tag + ":Update"); }
    void LateUpdate() override { g_calls.push_back(tag + ":LateUpdate"); }
    void OnDisable() override { g_calls.push_back(tag + ":OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ":OnDestroy"); }
};

// Adds nothing; it lets lookups by the base type be tested against a derived component.
class Derived : public Probe {};

// The test framework builds a new fixture for each test, so every test here starts with a world of
// its own.
struct LifecycleTest : ::testing::Test {
    World world;
    void SetUp() override { g_calls.clear(); }
};

}  // namespace

TEST_F(LifecycleTest, AwakeAndEnableRunInsideAddThenStartBeforeFirstUpdate) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Probe>();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
    world.Step(0.016f);
    // Start is held back until the first frame, and there it comes before Update.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p:Awake", "p:OnEnable", "p:Start", "p:Update", "p:LateUpdate"}));
}

// Wakes another object from its update: the woken one starts and updates in the same pass when it
// comes later in the order, as it would in a pass over every behaviour.
class Waker : public Component {
public:
    GameObject* target = nullptr;
    int frames = 0;
    void Update() override {
        g_calls.push_back("w:Update");
        // Acts on the second update only, so the first frame shows the passes while the target is
        // still asleep.
        if (++frames == 2 && target) target->SetActive(true);
    }
};

// Has no update of its own: only its start is seen.
class StartOnly : public Component {
public:
    void Start() override { g_calls.push_back("s:Start"); }
};

TEST_F(LifecycleTest, FramePassesSkipIdleComponentsButMissNoneThatWakeEnableOrArrive) {
    auto* idle = GameObject::Create("idle");
    idle->AddComponent<StartOnly>();
    auto* first = GameObject::Create("first");
    auto* waker = first->AddComponent<Waker>();
    auto* later = GameObject::Create("later");
    later->SetActive(false);
    // The object is inactive, so Awake has not run yet when the tag is set, and every call of this
    // probe is recorded under "q".
    later->AddComponent<Probe>()->tag = "q";
    waker->target = later;
    g_calls.clear();

    world.Step(0.016f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"s:Start", "w:Update"}));
    g_calls.clear();
    world.Step(0.016f);  // the waker activates the later one mid-pass
    // Awake and OnEnable run inside the waker's call to SetActive. Start and Update follow in the
    // same pass because the object comes after the waker, and LateUpdate is reached in the pass
    // after that.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"w:Update", "q:Awake", "q:OnEnable", "q:Start", "q:Update",
                                                 "q:LateUpdate"}));
    g_calls.clear();
    world.Step(0.016f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"w:Update", "q:Update", "q:LateUpdate"}));

    // Disabled, it is left out; enabled again, it is called again.
    auto* probe = later->GetComponent<Probe>();
    probe->enabled(false);
    g_calls.clear();
    world.Step(0.016f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"w:Update"}));
    probe->enabled(true);
    // Drops the OnEnable recorded by the line above, so that only the frame's own calls are
    // compared.
    g_calls.clear();
    world.Step(0.016f);
    // There is no second Start: a component starts once, however often it is disabled and enabled.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"w:Update", "q:Update", "q:LateUpdate"}));

    // One activated between frames is started and updated in the next.
    auto* asleep = GameObject::Create("asleep");
    asleep->SetActive(false);
    asleep->AddComponent<Probe>()->tag = "z";
    world.Steps(3, 0.016f);  // the passes settle on what they call
    asleep->SetActive(true);
    g_calls.clear();
    world.Step(0.016f);
    // Start for z comes ahead of the waker's Update because z was already active when the frame
    // began. Above, q was woken in mid-pass and started only just before its own update.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"z:Start", "w:Update", "q:Update", "z:Update", "q:LateUpdate",
                                                 "z:LateUpdate"}));
    // Put back to sleep so that its calls stay out of the next expected list.
    asleep->SetActive(false);

    // One added between frames is started and updated in the next.
    GameObject::Create("new")->AddComponent<Probe>()->tag = "n";
    g_calls.clear();
    world.Step(0.016f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"n:Start", "w:Update", "q:Update", "n:Update", "q:LateUpdate",
                                                 "n:LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilActivated) {
    auto* go = GameObject::Create("a");
    go->SetActive(false);
    go->AddComponent<Probe>();
    world.Step(0.016f);
    // A frame stepped while the object is inactive must not wake, start or update the component.
    EXPECT_TRUE(g_calls.empty());
    go->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
    go->SetActive(false);
    EXPECT_EQ(g_calls.back(), "p:OnDisable");
}

TEST_F(LifecycleTest, DeferredDestroyRunsAtFrameEndAndEmptiesHandles) {
    auto* go = GameObject::Create("a");
    auto* child = GameObject::Create("child", go->transform());
    auto* p = go->AddComponent<Probe>();
    Ref<GameObject> ref(go);
    Ref<Probe> pref(p);
    Ref<GameObject> childRef(child);
    world.Step(0.016f);
    g_calls.clear();
    // Only asks for the destroy; the object goes at the end of the next step, and its handles then
    // read as empty.
    Destroy(go);
    EXPECT_TRUE(ref);  // still alive until the frame ends
    world.Step(0.016f);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(pref);
    // Nothing asked for the child to be destroyed; it goes with its parent.
    EXPECT_FALSE(childRef);
    // Update and LateUpdate still ran in the frame of the destroy, then disable and destroy.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p:Update", "p:LateUpdate", "p:OnDisable", "p:OnDestroy"}));
}

TEST_F(LifecycleTest, ComponentLookupsMatchDerivedTypesAndRespectActiveState) {
    auto* root = GameObject::Create("root");
    auto* a = GameObject::Create("a", root->transform());
    auto* b = GameObject::Create("b", a->transform());
    auto* d = b->AddComponent<Derived>();
    EXPECT_EQ(b->GetComponent<Probe>(), d);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), d);
    // The search upward begins at the object itself, where this component sits.
    EXPECT_EQ(b->GetComponentInParent<Derived>(), d);
    a->SetActive(false);
    // The component's own object was not switched off, but an inactive ancestor is enough to hide
    // it unless inactive ones are asked for.
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(true), d);
    // The derived probe further down does not count here, so root gets a probe of its own; the
    // second call must find that one instead of adding another.
    auto* added = root->GetOrAddComponent<Probe>();
    EXPECT_EQ(root->GetComponent<Probe>(), added);
    EXPECT_EQ(root->GetOrAddComponent<Probe>(), added);
    EXPECT_EQ(root->GetComponents<Probe>().size(), 1u);
}

TEST_F(LifecycleTest, FindByNamePathAndTag) {
    auto* root = GameObject::Create("UI");
    auto* panel = GameObject::Create("Panel", root->transform());
    auto* btn = GameObject::Create("Button", panel->transform());
    btn->tag("Player");
    // A bare name matches at any depth, while a name with slashes is followed level by level, with
    // or without a leading slash.
    EXPECT_EQ(GameObject::Find("Button"), btn);
    EXPECT_EQ(GameObject::Find("UI/Panel/Button"), btn);
    EXPECT_EQ(GameObject::Find("/UI/Panel"), panel);
    EXPECT_EQ(root->transform()->Find("Panel/Button"), btn->transform());
    EXPECT_EQ(GameObject::FindWithTag("Player"), btn);
    panel->SetActive(false);
    // The button is still active itself but hidden by its inactive parent.
    EXPECT_EQ(GameObject::Find("Button"), nullptr);
    EXPECT_EQ(root->transform()->Find("Panel/Button"), btn->transform());  // the transform finds inactive ones
}

TEST_F(LifecycleTest, ReparentKeepsWorldPlacement) {
    auto* a = GameObject::Create("a");
    a->transform()->position({10, 0, 0});
    a->transform()->localScale({2, 2, 2});
    a->transform()->localEulerAngles({0, 0, 90});
    auto* b = GameObject::Create("b");
    b->transform()->position({1, 2, 3});
    b->transform()->SetParent(a->transform());
    EXPECT_EQ(b->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(b->transform()->lossyScale(), Vector3(1, 1, 1));
    // The parent's scale is 2 on every axis, so a world scale of 1 needs a local scale of 1 / 2.
    EXPECT_EQ(b->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f));
    // Without keeping its place, b's local values become its world values: (1, 2, 3) under a was
    // stored as (1, 4.5, 1.5), and that is where b now stands.
    b->transform()->SetParent(nullptr, false);
    EXPECT_NE(b->transform()->position(), Vector3(1, 2, 3));
}

TEST_F(LifecycleTest, EulerAnglesRoundTripInZxyOrder) {
    const Vector3 cases[] = {{10, 20, 30}, {0, 0, 90}, {45, 0, 0}, {0, 270, 0}};
    for (auto e : cases) {
        Quaternion q = Quaternion::Euler(e);
        // Compares rotations, not angles, because different angle triples can describe the same
        // rotation.
        EXPECT_EQ(Quaternion::Euler(q.eulerAngles()), q) << e.x << "," << e.y << "," << e.z;
    }
    // Z is applied first: a z-then-x rotation of the x axis.
    Vector3 v = Quaternion::Euler(90, 0, 90) * Vector3::right();
    // The turn about z takes (1, 0, 0) to (0, 1, 0), and the turn about x takes that to (0, 0, 1).
    // In the other order the result would be (0, 1, 0).
    EXPECT_EQ(v, Vector3(0, 0, 1));
}

TEST_F(LifecycleTest, MessagesReachHandlersByName) {
    auto* go = GameObject::Create("a");
    auto* p = go->AddComponent<Probe>();
    std::string got;
    p->OnMessage("OnAnimEvent", [&](const MessageArg& a) { got = std::get<std::string>(a); });
    // The string type is spelled out because the handler reads the argument as exactly that
    // alternative, and std::get throws on any other.
    EXPECT_TRUE(go->SendMessage("OnAnimEvent", std::string("hit")));
    EXPECT_EQ(got, "hit");
    EXPECT_FALSE(go->SendMessage("Missing"));
}

TEST(LogTest, EventsFromAnotherThreadReachMainThreadListenersAtTheNextFrame) {
    World world;
    Log::SetEcho(false);
    std::vector<std::string> main, threaded;
    // This listener is called on the main thread, so a worker's message waits for a frame; the
    // threaded one below is called by the logging thread itself.
    int a = Log::AddListener([&](const LogMessage& m) { main.push_back(m.text); });
    int b = Log::AddThreadedListener([&](const LogMessage& m) { threaded.push_back(m.text); });
    std::thread t([] { Log::Warning("from worker"); });
    // Once joined, the worker has finished writing to the threaded list, so it can be read here
    // without a lock.
    t.join();
    EXPECT_EQ(threaded, std::vector<std::string>{"from worker"});
    EXPECT_TRUE(main.empty());
    world.Step(0.016f);
    EXPECT_EQ(main, std::vector<std::string>{"from worker"});
    Log::Info("on main");
    // A message logged on the main thread arrives at once, with no step between.
    EXPECT_EQ(main.back(), "on main");
    // The listeners hold references to this test's locals, so they must be gone before it returns.
    Log::RemoveListener(a);
    Log::RemoveListener(b);
    Log::SetEcho(true);
}

// A capture (a threaded listener) may go away while workers log: once its removal returned,
// no worker may still be inside it or about to call it.
TEST(LogTest, ThreadedListenerIsNeverCalledAfterItsRemovalReturned) {
    Log::SetEcho(false);
    std::atomic<bool> stop{false};
    std::vector<std::thread> workers;
    for (int i = 0; i < 3; ++i)
        workers.emplace_back([&stop] {
            while (!stop) Log::Info("busy worker");
        });
    for (int i = 0; i < 3000; ++i) {
        // Each round also creates and drops a capture, so its own listener comes and goes while
        // the workers log.
        auto cap = std::make_unique<LogCapture>();
        std::atomic<int> calls{0};
        // Shared with the listener by value, so that a call arriving late could still read the
        // flag after this round's locals are gone.
        auto after = std::make_shared<std::atomic<bool>>(false);
        int id = Log::AddThreadedListener([&calls, after](const LogMessage&) {
            EXPECT_FALSE(after->load()) << "called after RemoveListener returned";
            ++calls;
        });
        Log::RemoveListener(id);
        // Set only after the removal has returned, so any call that sees it true came too late.
        after->store(true);
        cap.reset();
    }
    // Must come before the joins, since the workers loop until they see it.
    stop = true;
    for (auto& t : workers) t.join();
    Log::SetEcho(true);
}

namespace {
// Tears down its sibling at once from its own destroy hook.
class SiblingKiller : public Component {
public:
    Component* victim = nullptr;
    void OnDestroy() override {
        g_calls.push_back("killer:OnDestroy");
        World::Get().DestroyImmediate(victim);
    }
};
}  // namespace

TEST_F(LifecycleTest, DestroyImmediateOfASiblingFromADestroyHookEndsEveryComponentOnce) {
    auto* go = GameObject::Create("a");
    auto* killer = go->AddComponent<SiblingKiller>();
    // The victim is the first of six probes behind the killer. Removing it while the object's
    // components are being ended could make the walk skip one, giving a count of 0, or end one
    // twice, giving 2.
    for (int i = 0; i < 6; ++i) go->AddComponent<Probe>()->tag = "p" + std::to_string(i);
    killer->victim = go->GetComponents<Probe>()[0];
    g_calls.clear();
    DestroyImmediate(go);
    for (int i = 0; i < 6; ++i) {
        std::string tag = "p" + std::to_string(i);
        EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), tag + ":OnDisable"), 1) << tag;
        EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), tag + ":OnDestroy"), 1) << tag;
    }
    // One more frame, so that anything the teardown left in the world's passes would be run into.
    world.Step(1 / 60.f);
}

namespace {
// Destroys its own object from inside the disable hook of a deactivation.
class DestroyOnDisable : public Component {
public:
    void OnDisable() override { World::Get().DestroyImmediate(gameObject()); }
};
// Turns its object back on from inside the disable hook of a deactivation.
class ReactivateOnDisable : public Component {
public:
    void OnDisable() override { gameObject()->SetActive(true); }
};
}  // namespace

TEST_F(LifecycleTest, DestroyFromADisableHookStillDisablesTheOtherComponents) {
    auto* go = GameObject::Create("a");
    go->AddComponent<DestroyOnDisable>();
    go->AddComponent<Probe>();
    g_calls.clear();
    // The first component destroys the object while the probe has yet to be disabled; the probe
    // must still get both hooks, in order. The object must not be used after this line.
    go->SetActive(false);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p:OnDisable", "p:OnDestroy"}));
}

TEST_F(LifecycleTest, ReactivationFromADisableHookLeavesTheOthersEnabled) {
    auto* go = GameObject::Create("a");
    go->AddComponent<ReactivateOnDisable>();
    go->AddComponent<Probe>();
    g_calls.clear();
    // The object is active again before the probe's turn comes, so the rest of the deactivation
    // must not go on to disable it.
    go->SetActive(false);
    EXPECT_TRUE(go->activeInHierarchy());
    // The probe must not be left disabled on an active object: its disable hook runs once, at the destroy.
    EXPECT_EQ(g_calls, std::vector<std::string>{});
    g_calls.clear();
    DestroyImmediate(go);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p:OnDisable", "p:OnDestroy"}));
}
