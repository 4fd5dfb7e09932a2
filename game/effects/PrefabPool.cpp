/*
 * Maps resource paths to loaded templates and spawns copies of them through the object pool. Awake
 * registers the common set; other paths are registered by InitPool or by their first SpawnPrefab.
 * SpawnUnit turns a piece kind into a path and takes the same route. Clear removes the paths not
 * listed in commonPrefabs, and a later spawn registers them afresh.
 */
#include "game/effects/PrefabPool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/units/UnitBase.h"
#include "core/scene/TransformExtension.h"
#include "runtime/pool/ObjectPoolExtensions.h"
#include "runtime/pool/PrefabUtil.h"

using Tavix::ObjectPoolExtensions;

// Must run before anything else registers one of these paths, since AddPool throws on a path it
// already knows.
void PrefabPool::Awake() {
    struct Entry {
        const char* path;
        int copies;
    };
    static constexpr Entry kCommon[] = {
        {PREFAB_UNIT_BLOCK, 30},           {PREFAB_UNIT_COIN, 3},
        {PREFAB_UNIT_CHEST, 3},            {PREFAB_UNIT_BOMB, 3},
        {PREFAB_UNIT_LEVELUP, 3},          {PREFAB_UNIT_LEVELUPTOP, 3},
        {PREFAB_VFX_UI_COMBO_SHOW, 3},     {PREFAB_VFX_UI_SCORE_PLUS, 3},
        {PREFAB_VFX_UNIT_DROP, 5},         {PREFAB_VFX_UNIT_MERGE, 5},
        {PREFAB_VFX_COIN_GET, 1},          {PREFAB_VFX_CHEST_GET, 3},
        {PREFAB_VFX_BOMB_EXPLODE, 3},      {PREFAB_VFX_BOMB_OTHER_EXPLODE, 3},
        {PREFAB_VFX_LEVEL_UP_EXPLODE, 3},  {PREFAB_VFX_LEVEL_UP_TOP_EXPLODE, 3},
    };
    for (const Entry& e : kCommon) AddPool(e.path, e.copies, true);
}

void PrefabPool::AddPool(const std::string& path, int poolSize, bool isCommon) {
    if (pool.count(path)) throw std::logic_error("PrefabPool.AddPool():: registered twice: " + path);
    PrefabPtr templ = Tavix::PrefabUtil::Load<Engine::Prefab>(path);
    // A null template is registered too, so later spawns of that path return nullptr without
    // trying to load it again.
    pool.emplace(path, templ);
    if (templ) ObjectPoolExtensions::CreatePool(templ, poolSize);
    if (isCommon) commonPrefabs.push_back(path);
}

// Paths already registered are skipped, so repeated or overlapping lists are fine, but their pools
// keep the size they were first given.
void PrefabPool::InitPool(const std::vector<std::string>& paths, int poolSize) {
    for (const auto& p : paths)
        if (!pool.count(p)) AddPool(p, poolSize, false);
}

Engine::GameObject* PrefabPool::SpawnPrefab(const std::string& path, Engine::Transform* parent, int poolSize) {
    // poolSize matters only here, on first use; for a known path it is ignored.
    if (!pool.count(path)) AddPool(path, poolSize, false);
    if (!parent) Engine::Log::Warning("SpawnPrefab()");
    const PrefabPtr& templ = pool.at(path);
    if (!templ) return nullptr;
    Engine::GameObject* go = ObjectPoolExtensions::Spawn(templ, parent);
    // What is spawned under a parent is drawn by the parent's camera: it takes the parent's layer.
    if (go && parent) Tavix::TransformExtension::SetLayer(go->transform(), parent->gameObject()->layer());
    return go;
}

const char* PrefabPool::UnitPath(UnitType type) {
    switch (type) {
        case UnitType::Block: return PREFAB_UNIT_BLOCK;
        case UnitType::LevelUpTop: return PREFAB_UNIT_LEVELUPTOP;
        case UnitType::LevelUp: return PREFAB_UNIT_LEVELUP;
        case UnitType::Bomb: return PREFAB_UNIT_BOMB;
        case UnitType::Chest: return PREFAB_UNIT_CHEST;
        case UnitType::Coin: return PREFAB_UNIT_COIN;
    }
    // Reached only by a value outside the enumerators; SpawnUnit turns this null into its
    // exception.
    return nullptr;
}

UnitBase* PrefabPool::SpawnUnit(UnitType type, Engine::Transform* parent, Engine::Vector3 pos) {
    const char* path = UnitPath(type);
    if (!path) throw std::invalid_argument("PrefabPool.SpawnUnit():: no piece of kind " + std::to_string(int(type)));
    Engine::GameObject* go = SpawnPrefab(path, parent, 3);
    if (!go) return nullptr;
    // Set on every spawn, so a reused copy doesn't depend on the scale or position its last user
    // left.
    go->transform()->localScale({1, 1, 1});
    go->transform()->localPosition(pos);
    return go->GetComponent<UnitBase>();
}

void PrefabPool::Clear() {
    for (auto it = pool.begin(); it != pool.end();) {
        if (std::find(commonPrefabs.begin(), commonPrefabs.end(), it->first) != commonPrefabs.end()) {
            ++it;
            continue;
        }
        // The pool is cleared while the map still holds the template; erase then returns the next
        // iterator, which keeps the loop valid.
        if (it->second) ObjectPoolExtensions::ClearPool(it->second, true);
        it = pool.erase(it);
    }
}

// A path whose template is null also counts as 0, as it never had a pool.
int PrefabPool::CountPooled(const std::string& path) const {
    auto it = pool.find(path);
    return it != pool.end() && it->second ? ObjectPoolExtensions::CountPooled(it->second) : 0;
}

int PrefabPool::CountSpawned(const std::string& path) const {
    auto it = pool.find(path);
    return it != pool.end() && it->second ? ObjectPoolExtensions::CountSpawned(it->second) : 0;
}
