#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace Engine {

// Random (version 4) GUIDs.
class Guid {
public:
    Guid() = delete;

    static std::array<uint8_t, 16> NewBytes();
    // The 36-character text form: lower-case hex digits in groups of 8, 4, 4, 4 and 12 joined by "-".
    static std::string NewText();
    static std::string ToText(const std::array<uint8_t, 16>& bytes);
};

}  // namespace Engine
