/*
 * Compares, projects, snaps and encodes vectors, which many of the functions read as Euler angles
 * in degrees. Angle functions first add 720 and take the remainder by 360, so inputs from -720 up
 * end in one positive turn. Rounding goes through Rounding, with halves to even, and text goes
 * through Culture. The functions keep no state, and the text codes all meet in Join3.
 */
#include "core/math/Vector3Extension.h"

#include <cmath>

#include "core/text/Culture.h"
#include "core/numbers/NumericExtension.h"
#include "core/math/Rounding.h"

namespace Tavix {

using Engine::Quaternion;
using Engine::Vector3;

namespace {
int RoundInt(float v) { return Rounding::ToEvenInt(v); }

// Integer remainder that keeps the sign of the dividend, computed without overflow.
int Mod(int64_t a, int64_t b) { return static_cast<int>(a % b); }

std::string Join3(const std::string& x, const std::string& y, const std::string& z, std::string_view sep) {
    std::string out = x;
    out += sep;
    out += y;
    out += sep;
    out += z;
    return out;
}
}  // namespace

// The limit applies to the squared length, so vectors up to about 0.0316 long count as zero.
bool Vector3Extension::IsZero(Vector3 v) { return v.sqrMagnitude() <= 0.001f; }

bool Vector3Extension::SafeEquals(Vector3 a, Vector3 b, float threshold) {
    return NumericExtension::SafeEquals(a.x, b.x, threshold) && NumericExtension::SafeEquals(a.y, b.y, threshold) &&
           NumericExtension::SafeEquals(a.z, b.z, threshold);
}

bool Vector3Extension::RayIntersectionPoint(const Engine::Plane& plane, const Engine::Ray& ray, Vector3& position) {
    // Cleared first, so a miss leaves the caller with zero and not an old point.
    position = Vector3::zero();
    float d = 0;
    if (!plane.Raycast(ray, d)) return false;
    position = ray.origin + ray.direction * d;
    return true;
}

Vector3 Vector3Extension::Flattened(Vector3 v, Vector3 planeNormal) {
    const float sq = planeNormal.sqrMagnitude();
    // A normal of almost no length has no direction to remove, and dividing by sq would blow up.
    // Otherwise the normal need not be unit length: (1, 2, 3) with normal (0, 2, 0) gives (1, 0,
    // 3).
    if (sq < 1e-15f) return v;
    return v - planeNormal * (Vector3::Dot(v, planeNormal) / sq);
}

int Vector3Extension::ToDirIndex(Vector3 v) {
    // The sum is made in 64 bits because RoundInt may return the largest int.
    const float a = static_cast<float>(Mod(int64_t{RoundInt(v.y)} + 720, 360));
    // The last remainder folds 4 back to 0: 350 / 90 rounds to 4, giving index 0. Halves go to
    // even, so 45 and 315 give 0 while 135 and 225 both give 2.
    return Mod(RoundInt(a / 90.0f), 4);
}

int Vector3Extension::ToDirIndex(Vector3 v, Vector3 towards) {
    // Both tests need exactly equal coordinates, and x is tested first, so identical points give
    // 2. Points that share neither coordinate give -1.
    if (v.x == towards.x) return v.z > towards.z ? 0 : 2;
    if (v.z == towards.z) return v.x > towards.x ? 1 : 3;
    return -1;
}

// Whole degrees, not snapped to a quarter turn: 93.4 gives 93 and -90 gives 270.
int Vector3Extension::To90Y(Vector3 v) { return Mod(int64_t{RoundInt(v.y)} + 720, 360); }

Quaternion Vector3Extension::To90(Vector3 v) { return Quaternion::Euler(0, static_cast<float>(ToDirIndex(v) * 90), 0); }

Vector3 Vector3Extension::ToRound(Vector3 v) { return {Rounding::ToEven(v.x), Rounding::ToEven(v.y), Rounding::ToEven(v.z)}; }

Vector3 Vector3Extension::ToPositive(Vector3 v) {
    return {std::fmod(v.x + 720.0f, 360.0f), std::fmod(v.y + 720.0f, 360.0f), std::fmod(v.z + 720.0f, 360.0f)};
}

std::string Vector3Extension::ToStringCode(Vector3 v, std::string_view separator) {
    return Join3(Culture::FormatFloat(v.x), Culture::FormatFloat(v.y), Culture::FormatFloat(v.z), separator);
}

std::string Vector3Extension::ToStringCode(Vector3 v, int precision, std::string_view separator) {
    // Rounded by writing in fixed point and reading back.
    auto r = [&](float c) { return Culture::ParseFloat(Culture::FormatFixed(c, precision < 0 ? 0 : precision)); };
    return ToStringCode(Vector3(r(v.x), r(v.y), r(v.z)), separator);
}

std::string Vector3Extension::ToStringCodeRound(Vector3 v, std::string_view separator) { return ToStringCodeRound(v, 0, 0, 0, separator); }

std::string Vector3Extension::ToStringCodeRound(Vector3 v, int x, int y, int z, std::string_view separator) {
    // Each int is an offset added to the rounded component, in 64 bits so the sum cannot overflow.
    auto s = [](int base, float c) { return Culture::FormatInt(int64_t{base} + RoundInt(c)); };
    return Join3(s(x, v.x), s(y, v.y), s(z, v.z), separator);
}

std::string Vector3Extension::ToStringCodeCompact(Vector3 v, std::string_view separator, bool zeroIsNull) {
    auto code = [&](float c) -> std::string {
        const float r = Rounding::ToEven(c * 1000.0f) * 0.001f;
        // Tested after rounding, so 0.0002 and negative zero are also written as zero.
        if (r == 0.0f) return zeroIsNull ? "" : "0";
        return Culture::FormatFloat(r);
    };
    std::string out = Join3(code(v.x), code(v.y), code(v.z), separator);
    // With blank zeros a zero vector is just two separators, which becomes the empty text.
    if (zeroIsNull && out == std::string(separator) + std::string(separator)) return "";
    return out;
}

Vector3 Vector3Extension::LookRotationY(Vector3 pos, Vector3 rot, Vector3 lookPos) {
    // The direction runs from lookPos to pos; only its yaw is used, while rot supplies x and z.
    const float yaw = Quaternion::LookRotation(pos - lookPos).eulerAngles().y;
    return {rot.x, yaw, rot.z};
}

Quaternion Vector3Extension::ToQuaternion(Vector3 v) { return Quaternion::Euler(v.x, v.y, v.z); }

Quaternion Vector3Extension::ToQuaternion(Vector3 v, COORDINATE_SYSTEM type) {
    switch (type) {
        case COORDINATE_SYSTEM::toTavix: return Quaternion::Euler(-v.x, v.y + 180.0f, v.z);
        // Turning by -180 or +180 degrees gives the same orientation; the two cases differ only in
        // the angle passed on.
        case COORDINATE_SYSTEM::toNormal: return Quaternion::Euler(-v.x, v.y - 180.0f, v.z);
        default: return Quaternion::Euler(v.x, v.y, v.z);
    }
}

}  // namespace Tavix
