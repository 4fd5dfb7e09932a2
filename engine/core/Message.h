#pragma once
#include <string>
#include <variant>

namespace Engine {

class Object;

// Argument of a message sent by name to an object's components (clip events use it).
using MessageArg = std::variant<std::monostate, int, float, std::string>;

}  // namespace Engine
