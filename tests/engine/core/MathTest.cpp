/*
 * Spot-checks the plane, bounds, rectangle, matrix and random helpers against results worked out
 * by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/Bounds.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Plane.h"
#include "engine/core/Random.h"
#include "engine/core/Rect.h"

using namespace Engine;

TEST(MathTest, PlaneRaysBoundsAndRects) {
    Plane ground(Vector3::up(), Vector3::zero());
    float enter = 0;
    EXPECT_TRUE(ground.Raycast(Ray({0, 5, 0}, {0, -1, 0}), enter));
    EXPECT_FLOAT_EQ(enter, 5.0f);
    EXPECT_FALSE(ground.Raycast(Ray({0, 5, 0}, {1, 0, 0}), enter));  // parallel
    EXPECT_FALSE(ground.Raycast(Ray({0, 5, 0}, {0, 1, 0}), enter));  // pointing away

    Bounds b({0, 0, 0}, {2, 2, 2});
    // A box of size 2 around the origin spans -1 to 1, so the point at x 3 moves only the far x
    // side.
    b.Encapsulate(Vector3{3, 0, 0});
    EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.max(), Vector3(3, 1, 1));
    EXPECT_TRUE(b.Contains({2.5f, 0, 0}));
    EXPECT_EQ(b.ClosestPoint({10, 0, 0}), Vector3(3, 0, 0));

    Rect r(0, 0, 10, 5);
    EXPECT_TRUE(r.Contains({9.9f, 4.9f}));
    EXPECT_FALSE(r.Contains({10, 0}));  // the far edges are outside
    // The second rectangle starts at (9, 4) and shares the corner from there to (10, 5).
    EXPECT_TRUE(r.Overlaps(Rect(9, 4, 5, 5)));
}

TEST(MathTest, MatricesInvertAndProjectOrthographically) {
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 0, 90), {2, 2, 2});
    Vector3 p{0.5f, -1, 4};
    EXPECT_EQ(m.inverse().MultiplyPoint(m.MultiplyPoint(p)), p);
    Matrix4x4 o = Matrix4x4::Ortho(-10, 10, -5, 5, 0.1f, 100);
    // The view looks down negative z, so a point on the near plane, at z -0.1, maps to depth -1.
    EXPECT_EQ(o.MultiplyPoint({10, 5, -0.1f}), Vector3(1, 1, -1));
}

TEST(MathTest, GlobalRandomIsReseedableAndStaysInRange) {
    Random::InitState(42);
    int first[5];
    for (int& v : first) v = Random::Range(0, 100);
    Random::InitState(42);
    // The same seed must give the same five numbers again.
    for (int v : first) EXPECT_EQ(Random::Range(0, 100), v);
    for (int i = 0; i < 1000; ++i) {
        int v = Random::Range(-3, 3);
        EXPECT_GE(v, -3);
        // The integer range leaves out its upper end, while the float below may reach 1.
        EXPECT_LT(v, 3);
        float f = Random::value();
        EXPECT_GE(f, 0.0f);
        EXPECT_LE(f, 1.0f);
        EXPECT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f + 1e-6f);
    }
    EXPECT_EQ(Random::Range(5, 5), 5);  // an empty range gives its lower bound
    EXPECT_LT(Random::Range(INT32_MIN, INT32_MAX), INT32_MAX);  // the widest span computes without overflow
}
