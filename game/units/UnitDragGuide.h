#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"

namespace Engine {
class Transform;
}
class GameModel;

// Marks the column of the piece in hand (or of the piece item mode set aside).
class UnitDragGuide : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> guideV;
    GameModel* model = nullptr;
    bool visible = false;
    Engine::Vector3 posOutside{-100, 0, 0};
    Engine::Vector3 pos{0, 0, 0};

    void Init(GameModel* model_);
    // Shown while item mode is on, or a piece is in hand and none is set aside.
    void UpdateGuide();
    void UpdateGuide(bool enabled);
};
