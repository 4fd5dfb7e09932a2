#pragma once
#include <string>

#include "core/math/Vector3Extension.h"
#include "engine/core/Quaternion.h"

namespace Tavix {

// Quarter-turn snapping and compact codes of rotations, through their Euler angles.
struct QuaternionExtension final {
    QuaternionExtension() = delete;
    using Quaternion = Engine::Quaternion;

    static int ToDirIndex(Quaternion r);
    static int ToDirIndex(Quaternion r, Quaternion towards);
    static int To90Y(Quaternion r);
    static Quaternion To90(Quaternion r);
    static Quaternion ToRound(Quaternion r);
    // "" for no rotation, "1" / "2" / "3" for quarter turns about y, else the compact code.
    static std::string ToStringCodeCompact(Quaternion r);
    static Quaternion ToQuaternion(Quaternion r, COORDINATE_SYSTEM type);
};

}  // namespace Tavix
