#pragma once
#include <stdexcept>
#include <string>

namespace Engine {

// Raised for audio set-up faults: no device even on the dummy driver, unknown categories,
// an item id registered twice.
class AudioError : public std::runtime_error {
public:
    explicit AudioError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace Engine
