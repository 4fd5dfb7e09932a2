/*
 * Keeps inactive copies per template and hands them out again instead of building new ones. Spawn
 * takes the front of the template's queue, or makes a copy when the queue is empty, and records it
 * by instance id. Recycle uses that record to find the pool, puts the copy at the back of the
 * queue, parents it to the pool's own transform and deactivates it. The public static calls work
 * on instance(), so they share one set of pools and records. A template needs a pool before its
 * copies are recorded.
 */
#include "runtime/pool/ObjectPool.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "runtime/pool/PrefabUtil.h"

namespace Tavix {

// With CallManually neither Awake nor Start builds anything, and the pools wait for
// CreateStartupPools.
void ObjectPool::Awake() {
    if (startupPoolMode == StartupPoolMode::OnCreate) DoCreateStartupPools();
}

void ObjectPool::Start() {
    if (startupPoolMode == StartupPoolMode::OnFirstFrame) DoCreateStartupPools();
}

void ObjectPool::CreateStartupPools() { instance()->DoCreateStartupPools(); }

void ObjectPool::DoCreateStartupPools() {
    if (startupPoolsCreated) return;
    // Set before the work, so a nested call made while copies are being built returns at once.
    startupPoolsCreated = true;
    // Copy: the list is authored data and CreatePool must not see it change under the walk.
    auto pools = startupPools;
    // CreatePool skips a null template and one that already has a pool, so with duplicate entries
    // the first size counts.
    for (auto& p : pools) CreatePool(p.templ, p.size);
}

// The pointer stays valid while other pools are added, since unordered_map does not move its
// elements; it ends when this pool is erased or the map is cleared.
ObjectPool::Pool* ObjectPool::FindPool(const Prefab* templ) {
    auto it = pooledObjects.find(templ);
    return it == pooledObjects.end() ? nullptr : &it->second;
}

Engine::GameObject* ObjectPool::MakeCopy(const Prefab& templ) {
    GameObject* go = templ.Instantiate(nullptr);
    if (go) go->name(PrefabUtil::TemplateName(templ));
    return go;
}

void ObjectPool::Place(GameObject* go, Transform* parent, Vector3 position, Quaternion rotation) {
    Transform* t = go->transform();
    // The parent is set first because position and rotation are local to it.
    t->SetParent(parent, false);
    t->localPosition(position);
    t->localRotation(rotation);
}

void ObjectPool::Prune(Pool& pool) {
    std::erase_if(pool.copies, [](const Engine::Ref<GameObject>& r) { return !r; });
}

void ObjectPool::PruneSpawned() { std::erase_if(spawnedObjects, [](const auto& kv) { return !kv.second.obj; }); }

void ObjectPool::CreatePool(const PrefabPtr& templ, int initialPoolSize) {
    if (!templ) return;
    ObjectPool* self = instance();
    // An existing pool is left as it is: asking for 5 copies and later for 10 does not add the
    // other 5.
    if (self->FindPool(templ.get())) return;
    // The entry is made even for size 0. An empty pool is enough for Spawn to record copies and
    // for Recycle to keep them.
    Pool& pool = self->pooledObjects[templ.get()];
    pool.templ = templ;
    Transform* home = self->transform();
    // The size is cast to int so that a negative request ends the loop at once; in an unsigned
    // comparison -1 would become a huge count.
    while (static_cast<int>(pool.copies.size()) < initialPoolSize) {
        GameObject* copy = MakeCopy(*templ);
        if (!copy) break;  // a builder that makes nothing would loop for ever
        copy->transform()->SetParent(home, false);
        copy->SetActive(false);
        pool.copies.emplace_back(copy);
    }
}

void ObjectPool::CreatePool_Sound(const PrefabPtr& templ, int initialPoolSize) {
    CreatePool(templ, initialPoolSize);
    // Covers the copies pooled at this moment, including those of a pool that existed before;
    // copies that Spawn makes later are not covered.
    for (GameObject* copy : GetPooled(templ))
        if (auto* source = copy->GetComponent<Engine::AudioSource>()) source->LoadAudioData();
}

Engine::GameObject* ObjectPool::Spawn(const PrefabPtr& templ, Transform* parent, Vector3 position,
                                      Quaternion rotation) {
    if (!templ) return nullptr;
    ObjectPool* self = instance();
    Pool* pool = self->FindPool(templ.get());
    // Without a pool the copy is made but not recorded, so a later Recycle(obj) only deactivates
    // it.
    if (!pool) {
        GameObject* copy = MakeCopy(*templ);
        if (copy) Place(copy, parent, position, rotation);
        return copy;
    }
    GameObject* obj = nullptr;
    // References to destroyed copies are dropped on the way: a queue of null, null, C, D yields C
    // and keeps D.
    while (!obj && !pool->copies.empty()) {
        obj = pool->copies.front().get();
        pool->copies.pop_front();
    }
    if (obj) {
        // Placed before activation, so code that runs on activation sees the final parent and
        // position.
        Place(obj, parent, position, rotation);
        obj->SetActive(true);
    } else {
        // A fresh copy keeps the template's own active state.
        obj = MakeCopy(*templ);
        if (!obj) return nullptr;
        Place(obj, parent, position, rotation);
    }
    // Activation hooks may have destroyed it at once.
    if (!obj->isDestroyed()) self->spawnedObjects[obj->instanceId()] = Spawned{Engine::Ref<GameObject>(obj), templ.get()};
    return obj;
}

void ObjectPool::Recycle(GameObject* obj) {
    if (!obj || obj->isDestroyed()) return;
    ObjectPool* self = instance();
    auto it = self->spawnedObjects.find(obj->instanceId());
    // No record means the object was spawned without a pool, made elsewhere or already recycled. A
    // second Recycle of the same copy ends here and leaves the queue alone.
    if (it == self->spawnedObjects.end()) {
        obj->SetActive(false);
        return;
    }
    if (Pool* pool = self->FindPool(it->second.templ)) self->RecycleInto(obj, *pool);
}

// The given template picks the pool and the record is not consulted, so an object made elsewhere
// can be added to a pool this way.
void ObjectPool::Recycle(GameObject* obj, const PrefabPtr& templ) {
    if (!obj || obj->isDestroyed() || !templ) return;
    ObjectPool* self = instance();
    if (Pool* pool = self->FindPool(templ.get())) self->RecycleInto(obj, *pool);
}

void ObjectPool::RecycleInto(GameObject* obj, Pool& pool) {
    // Pooled copies sit under this transform, so an object with another parent needs no scan of
    // the queue.
    Transform* home = transform();
    // Recycling a copy that is already pooled must not list it twice (it would be handed out twice).
    bool pooled = obj->transform()->parent() == home &&
                  std::any_of(pool.copies.begin(), pool.copies.end(),
                              [obj](const Engine::Ref<GameObject>& r) { return r.get() == obj; });
    if (!pooled) pool.copies.emplace_back(obj);
    // The queue and the record are settled before the calls below, which may run hooks: a nested
    // Recycle of this copy then finds no record.
    spawnedObjects.erase(obj->instanceId());
    obj->transform()->SetParent(home, false);
    obj->SetActive(false);
}

template <class Pick>
void ObjectPool::RecycleSpawned(Pick pick) {
    PruneSpawned();
    // Taken out while in use, so a recycle hook that recycles again gets a scratch list of its own.
    auto list = std::move(recycleTempList);
    list.clear();
    // Collected first and recycled afterwards, because Recycle erases from spawnedObjects and
    // would break this loop.
    for (auto& [id, s] : spawnedObjects)
        if (pick(s)) list.push_back(s.obj);
    // Each reference is checked again, since recycling one copy may have destroyed a later one.
    for (auto& r : list)
        if (GameObject* obj = r.get()) Recycle(obj);
    list.clear();
    // Handing the emptied list back lets the next call reuse its memory.
    recycleTempList = std::move(list);
}

void ObjectPool::RecycleAll(const PrefabPtr& templ) {
    if (!templ) return;
    instance()->RecycleSpawned([t = templ.get()](const Spawned& s) { return s.templ == t; });
}

void ObjectPool::RecycleAll() {
    instance()->RecycleSpawned([](const Spawned&) { return true; });
}

// A copy made while its template had no pool has no record and counts as not spawned.
bool ObjectPool::IsSpawned(GameObject* obj) {
    if (!obj || obj->isDestroyed()) return false;
    ObjectPool* self = instance();
    auto it = self->spawnedObjects.find(obj->instanceId());
    return it != self->spawnedObjects.end() && it->second.obj;
}

int ObjectPool::CountPooled(const PrefabPtr& templ) {
    if (!templ) return 0;
    Pool* pool = instance()->FindPool(templ.get());
    if (!pool) return 0;
    Prune(*pool);
    return static_cast<int>(pool->copies.size());
}

int ObjectPool::CountAllPooled() {
    int n = 0;
    for (auto& [t, pool] : instance()->pooledObjects) {
        Prune(pool);
        n += static_cast<int>(pool.copies.size());
    }
    return n;
}

int ObjectPool::CountSpawned(const PrefabPtr& templ) {
    if (!templ) return 0;
    ObjectPool* self = instance();
    self->PruneSpawned();
    return static_cast<int>(std::count_if(self->spawnedObjects.begin(), self->spawnedObjects.end(),
                                          [t = templ.get()](const auto& kv) { return kv.second.templ == t; }));
}

int ObjectPool::CountAllSpawned() {
    ObjectPool* self = instance();
    self->PruneSpawned();
    return static_cast<int>(self->spawnedObjects.size());
}

// The pointers are plain ones: they do not keep the copies alive, and the copies remain in the
// pool. Without appendList the list is emptied even for a null or unknown template.
std::vector<Engine::GameObject*>& ObjectPool::GetPooled(const PrefabPtr& templ, std::vector<GameObject*>& list,
                                                        bool appendList) {
    if (!appendList) list.clear();
    if (!templ) return list;
    if (Pool* pool = instance()->FindPool(templ.get())) {
        Prune(*pool);
        for (auto& r : pool->copies) list.push_back(r.get());
    }
    return list;
}

std::vector<Engine::GameObject*> ObjectPool::GetPooled(const PrefabPtr& templ) {
    std::vector<GameObject*> list;
    GetPooled(templ, list, false);
    return list;
}

std::vector<Engine::GameObject*>& ObjectPool::GetSpawned(const PrefabPtr& templ, std::vector<GameObject*>& list,
                                                         bool appendList) {
    if (!appendList) list.clear();
    if (!templ) return list;
    ObjectPool* self = instance();
    self->PruneSpawned();
    // The order is by instance id, so a reused copy is listed by when it was made, not by when it
    // was last spawned.
    for (auto& [id, s] : self->spawnedObjects)
        if (s.templ == templ.get()) list.push_back(s.obj.get());
    return list;
}

std::vector<Engine::GameObject*> ObjectPool::GetSpawned(const PrefabPtr& templ) {
    std::vector<GameObject*> list;
    GetSpawned(templ, list, false);
    return list;
}

void ObjectPool::ClearPool(const PrefabPtr& templ, bool unloadTemplate) {
    if (!templ) return;
    // Has to run while the pool still exists, so that handed-out copies join the queue and are
    // destroyed with the rest.
    RecycleAll(templ);
    ObjectPool* self = instance();
    auto it = self->pooledObjects.find(templ.get());
    if (it == self->pooledObjects.end()) return;
    // Moved out and erased before anything is destroyed, so code that calls the pool during
    // destruction cannot change the queue being walked.
    Pool pool = std::move(it->second);
    self->pooledObjects.erase(it);
    auto& world = Engine::World::Get();
    for (auto& r : pool.copies) {
        if (GameObject* obj = r.get()) {
            if (unloadTemplate) world.DestroyImmediate(obj);
            else world.Destroy(obj);
        }
    }
    pool.copies.clear();
    if (unloadTemplate) {
        // The pool's own reference must go before the unload. A caller that still holds the shared
        // pointer keeps the template alive.
        pool.templ.reset();
        Engine::Resources::UnloadUnusedAssets();
    }
}

void ObjectPool::AllClear() {
    ObjectPool* self = instance();
    auto pools = std::move(self->pooledObjects);
    // A moved-from map is valid but its content is unspecified; clear makes it surely empty.
    self->pooledObjects.clear();
    auto& world = Engine::World::Get();
    // Only pooled copies are destroyed; handed-out ones and their records are left alone.
    for (auto& [t, pool] : pools)
        for (auto& r : pool.copies)
            if (GameObject* obj = r.get()) world.Destroy(obj);
}

}  // namespace Tavix
