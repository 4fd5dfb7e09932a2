#pragma once
#include "engine/core/Vector3.h"

namespace Tavix {

// A circle in the x-y plane.
struct ICircleData {
    virtual ~ICircleData() = default;
    virtual float x() const = 0;
    virtual void x(float v) = 0;
    virtual float y() const = 0;
    virtual void y(float v) = 0;
    virtual float radius() const = 0;
    virtual void radius(float v) = 0;
};

struct CircleData : ICircleData {
    float x_ = 0, y_ = 0, radius_ = 0;
    float x() const override { return x_; }
    void x(float v) override { x_ = v; }
    float y() const override { return y_; }
    void y(float v) override { y_ = v; }
    float radius() const override { return radius_; }
    void radius(float v) override { radius_ = v; }
};

// Distances and circle hits in the x-y plane.
struct CollisionUtil final {
    CollisionUtil() = delete;
    using Vector3 = Engine::Vector3;
    static float Squared(float v) { return v * v; }
    static float Distance(float x1, float y1, float x2, float y2);
    static float DistanceSqr(float x1, float y1, float x2, float y2) { return Squared(x1 - x2) + Squared(y1 - y2); }
    static float DistanceSqr(Vector3 a, Vector3 b) { return DistanceSqr(a.x, a.y, b.x, b.y); }
    static int GetQuadrant(float x1, float y1, float x2, float y2);
    static int GetQuadrant(Vector3 a, Vector3 b) { return GetQuadrant(a.x, a.y, b.x, b.y); }
    static bool IsHitCircleCircle(float x1, float y1, float r1, float x2, float y2, float r2);
    static bool IsHitCircleCircle(float x1, float y1, float x2, float y2, float distSqr);
    static bool IsHitCircleCircle(Vector3 a, Vector3 b, float distSqr) { return IsHitCircleCircle(a.x, a.y, b.x, b.y, distSqr); }
};

}  // namespace Tavix
