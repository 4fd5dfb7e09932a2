#include "core/math/ColorExtension.h"

#include <algorithm>

namespace Tavix {

using Engine::Color;

Color ColorExtension::Darken(Color c, float rate) {
    return {std::max(0.0f, c.r - rate), std::max(0.0f, c.g - rate), std::max(0.0f, c.b - rate), c.a};
}

Color ColorExtension::Lighten(Color c, float rate) {
    return {std::min(1.0f, c.r + rate), std::min(1.0f, c.g + rate), std::min(1.0f, c.b + rate), c.a};
}

}  // namespace Tavix
