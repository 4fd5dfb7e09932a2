#pragma once
#include <cstdint>

namespace Engine {

// The frame clock. Scaled time stops while timeScale is 0; unscaled and real time do not.
class Time final {
public:
    Time() = delete;
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static float realtimeSinceStartup();
    static float timeScale();
    static void timeScale(float s);
    static int frameCount();
    static float fixedDeltaTime();
    static void fixedDeltaTime(float s);
    static float fixedTime();
};

}  // namespace Engine
