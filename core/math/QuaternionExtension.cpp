/*
 * Snaps, converts and encodes rotations, mainly by reading a quaternion's Euler angles in degrees
 * and handing them to Vector3Extension, which holds the rounding rules. Results that are rotations
 * again are rebuilt from the adjusted angles.
 */
#include "core/math/QuaternionExtension.h"

#include "core/text/Culture.h"

namespace Tavix {

using Engine::Quaternion;
using Engine::Vector3;

int QuaternionExtension::ToDirIndex(Quaternion r) { return Vector3Extension::ToDirIndex(r.eulerAngles()); }

int QuaternionExtension::ToDirIndex(Quaternion r, Quaternion towards) {
    // The same rule on the x and z components of the two rotations.
    return Vector3Extension::ToDirIndex(Vector3(r.x, 0, r.z), Vector3(towards.x, 0, towards.z));
}

int QuaternionExtension::To90Y(Quaternion r) { return Vector3Extension::To90Y(r.eulerAngles()); }
Quaternion QuaternionExtension::To90(Quaternion r) { return Vector3Extension::To90(r.eulerAngles()); }

Quaternion QuaternionExtension::ToRound(Quaternion r) {
    const Vector3 e = Vector3Extension::ToRound(r.eulerAngles());
    return Quaternion::Euler(e.x, e.y, e.z);
}

std::string QuaternionExtension::ToStringCodeCompact(Quaternion r) {
    const std::string code = Vector3Extension::ToStringCodeCompact(Vector3Extension::ToPositive(r.eulerAngles()), ",", true);
    const std::string point = Culture::current().decimalSeparator;
    // Rounding to thousandths multiplies 90000 by 0.001f, which lands on the float just above 90
    // and can be written as 90.00001, so both spellings count as one quarter turn.
    if (code == ",90," || code == ",90" + point + "00001,") return "1";
    if (code == ",180,") return "2";
    if (code == ",270,") return "3";
    return code;
}

Quaternion QuaternionExtension::ToQuaternion(Quaternion r, COORDINATE_SYSTEM type) {
    // Other types return r untouched, without a round trip through Euler angles.
    if (type != COORDINATE_SYSTEM::toTavix && type != COORDINATE_SYSTEM::toNormal) return r;
    return Vector3Extension::ToQuaternion(r.eulerAngles(), type);
}

}  // namespace Tavix
