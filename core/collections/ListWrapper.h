#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Tavix {

// A list inside authored settings, so that settings can hold lists of lists. The list is
// absent until authored data is loaded.
template <typename T>
class ListWrapper {
public:
    std::optional<std::vector<T>> items;
};
class IntList : public ListWrapper<int> {};
class FloatList : public ListWrapper<float> {};
class StringList : public ListWrapper<std::string> {};
class Vector2List : public ListWrapper<Engine::Vector2> {};
class Vector3List : public ListWrapper<Engine::Vector3> {};

}  // namespace Tavix
