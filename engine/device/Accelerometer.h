#pragma once
#include <functional>

#include "engine/core/Vector3.h"

namespace Engine {

// The device's acceleration in g. A desktop has no sensor and reads zero; tests and ports
// install a source.
class Accelerometer final {
public:
    Accelerometer() = delete;

    static Vector3 Read();
    // Null restores the desktop reading of zero.
    using Source = std::function<Vector3()>;
    static void SetSource(Source source);
};

}  // namespace Engine
