#pragma once
#include "engine/core/Component.h"

namespace Engine {

// On a platform screen shown over the game: while it is enabled the back key closes that screen
// (destroys its object) and reaches nothing of the game beneath.
class OverlayBackKey : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    int ownerId_ = 0;
};

}  // namespace Engine
