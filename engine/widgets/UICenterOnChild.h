#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Engine {

class UIScrollView;

// Centres one child of its object in the scroll view's clip region with a spring: the child
// nearest the centre after a drag, or one asked for. Reports the centred child.
class UICenterOnChild : public Component {
public:
    float springStrength = 8.0f;
    std::function<void(GameObject*)> onCenter;
    // When the spring arrives.
    std::function<void()> onFinished;

    GameObject* centeredObject() const { return centered_.get(); }

    // Centres the child nearest to the clip region's centre.
    void Recenter();
    // Centres this child (animated) and reports it.
    void CenterOn(Transform* target);

    void OnEnable() override;
    void OnDisable() override;

private:
    bool Cache();
    Ref<UIScrollView> scroll_;
    Ref<GameObject> centered_;
    int dragHook_ = 0;
};

}  // namespace Engine
