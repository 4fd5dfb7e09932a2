#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace Tavix {

// Parsing helpers on texts; numbers parse in the current culture and a part that does not
// parse throws FormatException (nothing is cached then).
struct StringExtension final {
    StringExtension() = delete;

    // Lengths count UTF-16 units; the sign of length is ignored.
    static std::string Left(const std::string& str, int length);
    static std::string Right(const std::string& str, int length);
    static std::string EnsureNotStartWith(const std::string& str, std::string_view start);

    static Engine::Vector3 ToVector3(const std::string& str);
    static Engine::Vector3 ToVector3(const std::string& str, Engine::Vector3 defaultValue);
    static Engine::Quaternion ToQuaternion(const std::string& str);
    static std::vector<float> ToFloatArray(const std::string& str);
    static std::vector<int> ToIntArray(const std::string& str);
    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name; transparent black otherwise.
    static Engine::Color ToColor(const std::string& color);
};

}  // namespace Tavix
