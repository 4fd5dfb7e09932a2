#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "runtime/singletons/SingletonMB.h"

namespace Tavix {

enum class StartupPoolMode : int32_t { OnCreate = 0, OnFirstFrame = 1, CallManually = 2 };

struct StartupPool {
    int size = 0;
    std::shared_ptr<Engine::Prefab> templ;  // the object template
};

// Reusable copies of object templates: per template, the inactive copies ready to hand out (kept
// under the pool's own object), and per handed-out copy, the template it came from. Copies that
// something else destroyed are dropped whenever the pool looks at them.
class ObjectPool : public SingletonMB<ObjectPool> {
public:
    using Prefab = Engine::Prefab;
    using PrefabPtr = std::shared_ptr<Engine::Prefab>;
    using GameObject = Engine::GameObject;
    using Transform = Engine::Transform;
    using Vector3 = Engine::Vector3;
    using Quaternion = Engine::Quaternion;

    StartupPoolMode startupPoolMode = StartupPoolMode::OnCreate;
    std::vector<StartupPool> startupPools;

    void Awake() override;
    void Start() override;

    static void CreateStartupPools();
    static void CreatePool(const PrefabPtr& templ, int initialPoolSize);
    // CreatePool, then has every pooled copy's audio source load its data now.
    static void CreatePool_Sound(const PrefabPtr& templ, int initialPoolSize);

    static GameObject* Spawn(const PrefabPtr& templ, Transform* parent, Vector3 position, Quaternion rotation);
    static GameObject* Spawn(const PrefabPtr& templ) { return Spawn(templ, nullptr, {}, Quaternion::identity()); }
    static GameObject* Spawn(const PrefabPtr& templ, Vector3 position) {
        return Spawn(templ, nullptr, position, Quaternion::identity());
    }
    static GameObject* Spawn(const PrefabPtr& templ, Vector3 position, Vector3 euler) {
        return Spawn(templ, nullptr, position, Quaternion::Euler(euler));
    }
    static GameObject* Spawn(const PrefabPtr& templ, Vector3 position, Quaternion rotation) {
        return Spawn(templ, nullptr, position, rotation);
    }
    static GameObject* Spawn(const PrefabPtr& templ, Transform* parent) {
        return Spawn(templ, parent, {}, Quaternion::identity());
    }
    static GameObject* Spawn(const PrefabPtr& templ, Transform* parent, Vector3 position) {
        return Spawn(templ, parent, position, Quaternion::identity());
    }
    static GameObject* Spawn(const PrefabPtr& templ, Transform* parent, Vector3 position, Vector3 euler) {
        return Spawn(templ, parent, position, Quaternion::Euler(euler));
    }

    // A handed-out copy goes back to its pool; any other object is only deactivated.
    static void Recycle(GameObject* obj);
    static void Recycle(GameObject* obj, const PrefabPtr& templ);
    static void RecycleAll(const PrefabPtr& templ);
    static void RecycleAll();

    static bool IsSpawned(GameObject* obj);
    static int CountPooled(const PrefabPtr& templ);
    static int CountAllPooled();
    static int CountSpawned(const PrefabPtr& templ);
    static int CountAllSpawned();
    // Pooled copies in pool order; handed-out copies in the order they were made.
    static std::vector<GameObject*>& GetPooled(const PrefabPtr& templ, std::vector<GameObject*>& list,
                                               bool appendList = false);
    static std::vector<GameObject*> GetPooled(const PrefabPtr& templ);
    static std::vector<GameObject*>& GetSpawned(const PrefabPtr& templ, std::vector<GameObject*>& list,
                                                bool appendList = false);
    static std::vector<GameObject*> GetSpawned(const PrefabPtr& templ);

    static void ClearPool(const PrefabPtr& templ, bool unloadTemplate = false);
    static void AllClear();

    bool startupPoolsCreated = false;

private:
    struct Pool {
        PrefabPtr templ;
        std::deque<Engine::Ref<GameObject>> copies;
    };
    struct Spawned {
        Engine::Ref<GameObject> obj;
        const Prefab* templ;
    };

    static GameObject* MakeCopy(const Prefab& templ);
    static void Place(GameObject* go, Transform* parent, Vector3 position, Quaternion rotation);
    void DoCreateStartupPools();
    Pool* FindPool(const Prefab* templ);
    void RecycleInto(GameObject* obj, Pool& pool);
    template <class Pick>
    void RecycleSpawned(Pick pick);
    void PruneSpawned();
    static void Prune(Pool& pool);

    // Scratch for the recycle-all operations; empty between calls.
    static inline std::vector<Engine::Ref<GameObject>> recycleTempList;
    std::unordered_map<const Prefab*, Pool> pooledObjects;
    // Keyed by instance id, which grows with each new object, so iteration follows creation order.
    std::map<uint64_t, Spawned> spawnedObjects;
};

}  // namespace Tavix
