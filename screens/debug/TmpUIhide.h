#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class UIWidget;
}

// A placeholder in developer scenes: showing and hiding do nothing.
class TmpUIhide : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::UIWidget>> uis;

    void TmpHide() {}
    void TmpShow() {}
};
