#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/Vector3.h"
#include "game/model/UnitType.h"
#include "runtime/singletons/SingletonMB.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
class UnitBase;

// The scene singleton that loads templates by resource path and keeps a pool of copies of each;
// it hands out board pieces by kind and effects by path. The templates registered when it wakes
// are common and stay for the whole run.
class PrefabPool : public Tavix::SingletonMB<PrefabPool> {
public:
    static constexpr const char* PREFAB_UNIT_BLOCK = "Game/Block";
    static constexpr const char* PREFAB_UNIT_COIN = "Game/Coin";
    static constexpr const char* PREFAB_UNIT_CHEST = "Game/Chest";
    static constexpr const char* PREFAB_UNIT_BOMB = "Game/Bomb";
    static constexpr const char* PREFAB_UNIT_LEVELUP = "Game/LevelUp";
    static constexpr const char* PREFAB_UNIT_LEVELUPTOP = "Game/LevelUpTop";
    static constexpr const char* PREFAB_VFX_UI_COMBO_SHOW = "VFX_Effect/VfxUIComboShow";
    static constexpr const char* PREFAB_VFX_UI_SCORE_PLUS = "VFX_Effect/VfxUIScorePlus";
    static constexpr const char* PREFAB_VFX_UNIT_DROP = "VFX_Effect/VfxBlockDrop";
    static constexpr const char* PREFAB_VFX_UNIT_MERGE = "VFX_Effect/VfxBlockMerge";
    static constexpr const char* PREFAB_VFX_COIN_GET = "VFX_Effect/VfxCoinGet";
    static constexpr const char* PREFAB_VFX_CHEST_GET = "VFX_Effect/VfxChestGet";
    static constexpr const char* PREFAB_VFX_BOMB_EXPLODE = "VFX_Effect/VfxItemBomb";
    static constexpr const char* PREFAB_VFX_BOMB_OTHER_EXPLODE = "VFX_Effect/VfxItemBombSub";
    static constexpr const char* PREFAB_VFX_LEVEL_UP_EXPLODE = "VFX_Effect/VfxItemLevelUp";
    static constexpr const char* PREFAB_VFX_LEVEL_UP_TOP_EXPLODE = "VFX_Effect/VfxItemLevelUpBlock";

    using PrefabPtr = std::shared_ptr<Engine::Prefab>;

    std::map<std::string, PrefabPtr> pool;
    std::vector<std::string> commonPrefabs;

    void Awake() override;

    // Registers a template and makes its pool; a path registered twice throws std::logic_error.
    void AddPool(const std::string& path, int poolSize, bool isCommon);
    void InitPool(const std::vector<std::string>& paths, int poolSize);
    // A copy of the template at path (registered on first use), placed under parent and active.
    Engine::GameObject* SpawnPrefab(const std::string& path, Engine::Transform* parent, int poolSize);
    template <class T>
    T* SpawnPrefab(const std::string& path, Engine::Transform* parent, int poolSize) {
        Engine::GameObject* go = SpawnPrefab(path, parent, poolSize);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // A piece of the kind at scale 1 and local position pos; another kind throws std::invalid_argument.
    UnitBase* SpawnUnit(UnitType type, Engine::Transform* parent, Engine::Vector3 pos);
    // Drops every template registered after waking, with its copies.
    void Clear();

    // Copies waiting in the pool of a path, and copies handed out (0 for an unknown path).
    int CountPooled(const std::string& path) const;
    int CountSpawned(const std::string& path) const;

    static const char* UnitPath(UnitType type);
};
