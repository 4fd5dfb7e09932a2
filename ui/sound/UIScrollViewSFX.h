#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "ui/sound/SoundPlayBase.h"

namespace Engine {
class Transform;
}

namespace Tavix {

// Plays its sound each time a new item enters the zone around a pivot point (an item that comes
// back right after the one that followed it does not count).
class UIScrollViewSFX : public SoundPlayBase {
public:
    Engine::Ref<Engine::Transform> pivot;
    // Half width and half height of the zone, world units; 0 leaves that axis out.
    float rangeH = 0.1f;
    float rangeV = 0.3f;
    std::vector<Engine::Ref<Engine::Transform>> itemList;
    Engine::Ref<Engine::Transform> prevItem;
    Engine::Ref<Engine::Transform> currItem;
    bool checkH = false;
    bool checkV = false;

    void Init(std::vector<Engine::Ref<Engine::Transform>> items, Engine::Transform* item);
    bool IsInTarget(const Engine::Transform* t) const;

    void Awake() override;

private:
    Engine::Routine DoUpdate();
    Engine::Transform* FirstInZone() const;
    Engine::RoutineHandle update_;
};

}  // namespace Tavix
