#pragma once
#include <stdexcept>
#include <string>

namespace Engine {

// Raised for failures of the renderer, its files and its libraries (bad PNG, missing font, ...).
class RenderError : public std::runtime_error {
public:
    explicit RenderError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace Engine
