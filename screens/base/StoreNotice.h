#pragma once
#include <string>

#include "engine/core/Component.h"

// Beside a scene's navigator: tells the player once, in a toast in the chosen language, that the
// saved data was damaged and set aside or that changes cannot be kept. It waits while the
// loading screen covers the scene, so the toast is seen.
class StoreNotice : public Engine::Component {
public:
    std::string toastTemplate = "UI/WidgetToastNotice";
    std::string damagedKey = "@store.damaged";
    std::string notKeptKey = "@store.not_kept";

    void Update() override;
};
