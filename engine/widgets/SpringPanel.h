#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"

namespace Engine {

// Moves a panel's object to a target local position with a spring (fast, then easing in),
// through its scroll view when it has one so the clip region stays in place. Unscaled time.
class SpringPanel : public Component {
public:
    Vector3 target;
    float strength = 10.0f;
    // Called once on arrival.
    std::function<void()> onFinished;

    static SpringPanel* current;

    // Gets or adds the spring and starts it toward the position.
    static SpringPanel* Begin(GameObject* go, Vector3 pos, float strength);
    // Stops a running spring on the object, if any.
    static void Stop(GameObject* go);

    void Update() override;

private:
    void Advance(float delta);
};

}  // namespace Engine
