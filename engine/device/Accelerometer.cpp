/*
 * Reads acceleration through one replaceable callback held in a function-local static; an empty
 * callback gives a zero vector.
 */
#include "engine/device/Accelerometer.h"

namespace Engine {
namespace {

Accelerometer::Source& source() {
    static Accelerometer::Source s;
    return s;
}

}  // namespace

Vector3 Accelerometer::Read() { return source() ? source()() : Vector3{}; }

void Accelerometer::SetSource(Source s) { source() = std::move(s); }

}  // namespace Engine
