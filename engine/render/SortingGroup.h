#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Rect.h"

namespace Engine {

// Makes the renderers under this object sort as one unit at the group's order: nothing outside
// the group draws between them, and inside it their own orders decide.
class SortingGroup : public Component {
public:
    int sortingOrder = 0;
    // A world rectangle outside which the group's renderers draw nothing (none: no limit).
    std::optional<Rect> clip;
};

}  // namespace Engine
