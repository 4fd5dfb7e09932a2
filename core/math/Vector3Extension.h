/*
 * Declares stateless helpers that treat a vector either as a position or as Euler angles in
 * degrees, depending on the function. Direction indexes count quarter turns about y from 0 to 3,
 * and To90 turns such an index back into a rotation. The text functions build codes from the three
 * components with a separator chosen by the caller.
 */
#pragma once
#include <string>
#include <string_view>

#include "engine/core/Plane.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ray.h"
#include "engine/core/Vector3.h"

namespace Tavix {

// Which way a rotation is converted between the engine's axes and a mirrored convention.
enum class COORDINATE_SYSTEM { normal = 1, toTavix = 11, toNormal = 12 };

struct Vector3Extension final {
    Vector3Extension() = delete;
    using Vector3 = Engine::Vector3;

    static bool IsZero(Vector3 v);
    static bool SafeEquals(Vector3 a, Vector3 b, float threshold);
    static bool RayIntersectionPoint(const Engine::Plane& plane, const Engine::Ray& ray, Vector3& position);
    static Vector3 Flattened(Vector3 v, Vector3 planeNormal);
    // Each Flat function zeroes the axis it names and keeps the other two.
    static Vector3 FlatX(Vector3 v) { return {0, v.y, v.z}; }
    static Vector3 FlatY(Vector3 v) { return {v.x, 0, v.z}; }
    static Vector3 FlatZ(Vector3 v) { return {v.x, v.y, 0}; }
    static Vector3 WithZ(Vector3 v, float z) { return {v.x, v.y, z}; }
    static int ToDirIndex(Vector3 v);
    // Returns -1 when the points line up on neither x nor z, so check before using it as an index.
    static int ToDirIndex(Vector3 v, Vector3 towards);
    static int To90Y(Vector3 v);
    static Engine::Quaternion To90(Vector3 v);
    static Vector3 ToRound(Vector3 v);
    // The components are whole numbers but remain floats.
    static Vector3 ToIntVector3(Vector3 v) { return ToRound(v); }
    static Vector3 ToPositive(Vector3 v);
    static std::string ToStringCode(Vector3 v, std::string_view separator);
    static std::string ToStringCode(Vector3 v, int precision, std::string_view separator);
    static std::string ToStringCodeRound(Vector3 v, std::string_view separator);
    static std::string ToStringCodeRound(Vector3 v, int x, int y, int z, std::string_view separator);
    static std::string ToStringCodeCompact(Vector3 v, std::string_view separator, bool zeroIsNull);
    static Vector3 LookRotationY(Vector3 pos, Vector3 rot, Vector3 lookPos);
    static Engine::Quaternion ToQuaternion(Vector3 v);
    static Engine::Quaternion ToQuaternion(Vector3 v, COORDINATE_SYSTEM type);
};

}  // namespace Tavix
