#pragma once
#include "engine/core/Component.h"

namespace Engine {

// Makes the renderers under this object sort as one unit at the group's order: nothing outside
// the group draws between them, and inside it their own orders decide.
class SortingGroup : public Component {
public:
    int sortingOrder = 0;
};

}  // namespace Engine
