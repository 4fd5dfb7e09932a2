#pragma once
#include <string>
#include <vector>

#include "engine/core/Transform.h"

namespace Tavix {

struct Finder final {
    Finder() = delete;
    // Transforms of the active objects with the tag, in the engine's order; with a parent,
    // only its direct children.
    static std::vector<Engine::Transform*> GetTransformWithTag(const std::string& tag, Engine::Transform* parent = nullptr);
};

}  // namespace Tavix
