/*
 * Tests the object pool through its static functions, the extension helpers and the typed handle.
 * Copies of a template move between two states: pooled, inactive under the pool's own object, and
 * spawned, under a parent the caller may choose. The tests compare the counts and the copies'
 * name, parent and active state after such moves. They also cover templates without a pool, copies
 * destroyed by other code, the ways of clearing and the start-up pools.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "runtime/pool/ObjectPool.h"
#include "runtime/pool/ObjectPoolExtensions.h"
#include "runtime/pool/ObjectPoolInstance.h"

namespace {

using Tavix::ObjectPool;
using Tavix::ObjectPoolExtensions;

// Counts how often its object becomes active, so a test can see activations that leave no trace in
// the final state.
struct Piece : Engine::Component {
    int enables = 0;
    void OnEnable() override { ++enables; }
};

struct PoolFixture : ::testing::Test {
    PoolFixture() {
        Engine::Log::SetEcho(false);
        Engine::Resources::RegisterTemplate("Game/Block", [] {
            // Copies are expected to be called "Block", not "built", so their name has to come
            // from the last part of the template path.
            auto* go = Engine::GameObject::Create("built");
            go->AddComponent<Piece>();
            return go;
        });
        Engine::Resources::RegisterTemplate("Game/Hidden", [] {
            auto* go = Engine::GameObject::Create("built");
            go->SetActive(false);
            return go;
        });
        t = Engine::Resources::Load<Engine::Prefab>("Game/Block");
        hidden = Engine::Resources::Load<Engine::Prefab>("Game/Hidden");
    }
    // Members are constructed before the constructor's body runs, so the world already exists when
    // the templates are loaded there. Being declared before them, it is also destroyed after them.
    Engine::World world;
    std::shared_ptr<Engine::Prefab> t, hidden;

    Engine::Transform* poolHome() { return ObjectPool::instance()->transform(); }
};

TEST_F(PoolFixture, CreatePoolTwiceKeepsTheFirstFill) {
    ObjectPool::CreatePool(t, 3);
    // The second request is ignored, neither added nor used as a new size: the count stays 3, not
    // 8 or 5.
    ObjectPool::CreatePool(t, 5);
    EXPECT_EQ(ObjectPool::CountPooled(t), 3);
    EXPECT_EQ(ObjectPool::CountSpawned(t), 0);
    for (auto* go : ObjectPool::GetPooled(t)) {
        EXPECT_EQ(go->name(), "Block");
        EXPECT_FALSE(go->activeSelf());
        EXPECT_EQ(go->transform()->parent(), poolHome());
    }
    EXPECT_EQ(ObjectPool::instance()->gameObject()->name(), "_ObjectPool");
}

TEST_F(PoolFixture, SpawnAndRecycleMoveACopyBetweenStates) {
    ObjectPool::CreatePool(t, 3);
    auto* board = Engine::GameObject::Create("board");
    // The board is moved away from the origin so that local and world positions differ. The copy's
    // local x must be 1; had the position been taken as a world one, it would be 1 - 100 = -99.
    board->transform()->position({100, 0, 0});
    Engine::GameObject* go = ObjectPool::Spawn(t, board->transform(), {1, 2, 0}, Engine::Vector3{0, 0, 90});
    EXPECT_EQ(ObjectPool::CountPooled(t), 2);
    EXPECT_EQ(ObjectPool::CountSpawned(t), 1);
    EXPECT_TRUE(ObjectPool::IsSpawned(go));
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(go->transform()->parent(), board->transform());
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 1.0f);
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 90.0f, 1e-3f);

    ObjectPool::Recycle(go);
    EXPECT_EQ(ObjectPool::CountPooled(t), 3);
    EXPECT_EQ(ObjectPool::CountSpawned(t), 0);
    EXPECT_FALSE(ObjectPool::IsSpawned(go));
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(go->transform()->parent(), poolHome());

    ObjectPool::Recycle(go);  // already pooled: must not be listed twice
    EXPECT_EQ(ObjectPool::CountPooled(t), 3);
}

TEST_F(PoolFixture, DryPoolMakesNewCopiesThatJoinWhenRecycled) {
    ObjectPool::CreatePool(t, 3);
    std::vector<Engine::GameObject*> out;
    // Three copies come from the pool and the fourth, finding it empty, is newly made. It is
    // managed like the others, so recycling everything leaves 4 pooled, one more than the pool was
    // created with.
    for (int i = 0; i < 4; ++i) out.push_back(ObjectPoolExtensions::Spawn(t));
    EXPECT_EQ(out[3]->name(), "Block");
    EXPECT_EQ(ObjectPool::CountAllSpawned(), 4);
    ObjectPool::RecycleAll(t);
    EXPECT_EQ(ObjectPool::CountPooled(t), 4);
    EXPECT_EQ(ObjectPool::CountAllPooled(), 4);
    EXPECT_EQ(ObjectPool::CountSpawned(t), 0);
}

TEST_F(PoolFixture, TemplateWithoutPoolGivesUnmanagedCopies) {
    Engine::GameObject* go = ObjectPool::Spawn(t);
    EXPECT_EQ(go->name(), "Block");
    EXPECT_FALSE(ObjectPool::IsSpawned(go));
    // Recycling a copy that no pool knows switches it off but lists it nowhere, and does not
    // create a pool for its template as a side effect.
    ObjectPool::Recycle(go);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(ObjectPool::CountPooled(t), 0);
    EXPECT_EQ(ObjectPool::CountAllPooled(), 0);
}

TEST_F(PoolFixture, FreshCopyKeepsTheTemplatesActiveState) {
    // A size of 0 registers the template without making copies, so the next Spawn has to make a
    // fresh one.
    ObjectPool::CreatePool(hidden, 0);
    Engine::GameObject* go = ObjectPool::Spawn(hidden);
    // Unlike a copy taken from the pool, a fresh one is not switched on. A caller can't take a
    // spawned copy to be active.
    EXPECT_FALSE(go->activeSelf());
    EXPECT_TRUE(ObjectPool::IsSpawned(go));
}

TEST_F(PoolFixture, ClearPoolWithUnloadRecyclesThenDestroysAtOnce) {
    ObjectPool::CreatePool(t, 2);
    // A Ref tests false once its object is destroyed, which can't be asked of a raw pointer. Both
    // copies are handed out here, so they are reached only because clearing with unload recycles
    // them first.
    Engine::Ref<Engine::GameObject> a(ObjectPool::Spawn(t)), b(ObjectPool::Spawn(t));
    ObjectPool::ClearPool(t, true);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_EQ(ObjectPool::CountPooled(t), 0);
    EXPECT_EQ(ObjectPool::CountSpawned(t), 0);
    // The pool itself is gone as well, so this copy is unmanaged.
    Engine::GameObject* later = ObjectPool::Spawn(t);
    EXPECT_FALSE(ObjectPool::IsSpawned(later));
}

TEST_F(PoolFixture, ClearPoolWithoutUnloadDestroysAtFrameEnd) {
    ObjectPool::CreatePool(t, 2);
    Engine::Ref<Engine::GameObject> pooled(ObjectPool::GetPooled(t)[0]);
    ObjectPool::ClearPool(t);
    // Without unload the destruction is deferred: the object is still there after the call and
    // goes when Step completes the frame.
    EXPECT_TRUE(pooled);
    world.Step(1 / 60.f);
    EXPECT_FALSE(pooled);
}

TEST_F(PoolFixture, GetPooledAppendsOrReplaces) {
    ObjectPool::CreatePool(t, 2);
    auto* extra = Engine::GameObject::Create("extra");
    std::vector<Engine::GameObject*> list{extra};
    // With true the pooled copies are added behind what the list holds, 1 + 2 = 3. With false the
    // old content is dropped, which leaves 2.
    ObjectPool::GetPooled(t, list, true);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], extra);
    ObjectPool::GetPooled(t, list, false);
    EXPECT_EQ(list.size(), 2u);
    Engine::GameObject* s = ObjectPool::Spawn(t);
    // The list still holds two pooled copies from the call above. The result has just the spawned
    // one, so leaving out the flag means replace.
    EXPECT_EQ(ObjectPool::GetSpawned(t, list), (std::vector<Engine::GameObject*>{s}));
}

TEST_F(PoolFixture, CopiesDestroyedElsewhereAreDropped) {
    Engine::SceneManager::Register("PoolNext", [] {});
    ObjectPool::CreatePool(t, 3);
    auto* board = Engine::GameObject::Create("board");
    ObjectPool::Spawn(t, board->transform());
    ObjectPool::Spawn(t, board->transform());
    // Of the three copies two are out under the board and this is the one left. Together with the
    // scene change no copy survives, so both counts must drop to 0 and not report stale entries.
    Engine::DestroyImmediate(ObjectPool::GetPooled(t)[0]);  // a pooled copy destroyed by others
    Engine::SceneManager::LoadScene("PoolNext");            // takes the handed-out copies with the board
    world.Step(1 / 60.f);
    EXPECT_EQ(ObjectPool::CountSpawned(t), 0);
    EXPECT_EQ(ObjectPool::CountAllSpawned(), 0);
    EXPECT_EQ(ObjectPool::CountPooled(t), 0);
    EXPECT_TRUE(ObjectPool::GetSpawned(t).empty());
    // Recycling must cope with entries whose objects are gone. The pool remains registered, so the
    // next Spawn makes a new managed copy, which brings the pooled count to 1 when it is recycled.
    ObjectPool::RecycleAll();
    Engine::GameObject* go = ObjectPool::Spawn(t);
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(ObjectPool::IsSpawned(go));
    ObjectPool::Recycle(go);
    EXPECT_EQ(ObjectPool::CountPooled(t), 1);
}

TEST_F(PoolFixture, AllClearDestroysPooledCopiesAndLeavesHandedOutOnes) {
    ObjectPool::CreatePool(t, 2);
    Engine::GameObject* out = ObjectPool::Spawn(t);
    ObjectPool::AllClear();
    // The step lets deferred destruction happen before the handed-out copy is examined, so its
    // survival is not just a matter of timing.
    world.Step(1 / 60.f);
    EXPECT_EQ(ObjectPool::CountAllPooled(), 0);
    EXPECT_FALSE(out->isDestroyed());
    EXPECT_TRUE(out->activeSelf());
}

TEST_F(PoolFixture, TypedHandleReturnsTheCopysComponent) {
    ObjectPool::CreatePool(t, 1);
    Tavix::ObjectPoolInstance<Piece> pieces(t);
    Piece* p = pieces.Spawn(Engine::Vector3{1, 0, 0});
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->enables, 2);  // made active, then taken out of the pool
    EXPECT_EQ(pieces.GetComponent(p->gameObject()), p);
    // The pool's single copy is already out, so this one is newly made; the typed helper has to
    // find the component on it too.
    EXPECT_EQ(ObjectPoolExtensions::Spawn<Piece>(t)->gameObject()->name(), "Block");
    ObjectPoolExtensions::Recycle(p);
    EXPECT_FALSE(ObjectPool::IsSpawned(p->gameObject()));
}

TEST_F(PoolFixture, StartupPoolsAreMadeOnceAtCreation) {
    auto* go = Engine::GameObject::Create("pool");
    go->SetActive(false);  // authored fields are set before the component wakes
    auto* pool = go->AddComponent<ObjectPool>();
    // Each entry pairs a size with a template, here 2 + 1 = 3 copies in all.
    pool->startupPools = {{2, t}, {1, hidden}};
    go->SetActive(true);
    EXPECT_TRUE(pool->startupPoolsCreated);
    EXPECT_EQ(ObjectPool::instance(), pool);
    EXPECT_EQ(ObjectPool::CountPooled(t), 2);
    EXPECT_EQ(ObjectPool::CountPooled(hidden), 1);
    // A repeated call must change nothing: the total stays 3.
    ObjectPool::CreateStartupPools();
    EXPECT_EQ(ObjectPool::CountAllPooled(), 3);
}

}  // namespace
