/*
 * Checks the vector, quaternion, colour, collision and bounds helpers with direct calls that share
 * no state. Many inputs sit right on a limit or a rounding tie, so they fix which side such a
 * value falls on.
 */
#include <gtest/gtest.h>

#include "core/math/BoundsExtension.h"
#include "core/math/CollisionUtil.h"
#include "core/math/ColorExtension.h"
#include "core/math/ColorUtil.h"
#include "core/math/QuaternionExtension.h"
#include "core/math/Vector3Extension.h"

using namespace Tavix;
using Engine::Vector3;

TEST(Vector3Extension, ZeroEqualityAndDirections) {
    // Both vectors have the same largest component, so the axes are judged together: the squared
    // lengths are 0.0009 and 0.0011.
    EXPECT_TRUE(Vector3Extension::IsZero({0.03f, 0, 0}));
    EXPECT_FALSE(Vector3Extension::IsZero({0.03f, 0.01f, 0.01f}));
    // Two axes are each off by 0.01, a distance of 0.014, and still pass, so the tolerance applies
    // per axis.
    EXPECT_TRUE(Vector3Extension::SafeEquals({1, 2, 3}, {1.01f, 2, 2.99f}, 0.01f));
    EXPECT_FALSE(Vector3Extension::SafeEquals({1, 2, 3}, {1.02f, 2, 3}, 0.01f));
    struct Case {
        float y;
        int dir;
    };
    // The angle is counted in quarter turns with ties going to the even number: 135 / 90 = 1.5 and
    // 225 / 90 = 2.5 both give 2, and 315 / 90 = 3.5 gives 4, which wraps to 0.
    for (const auto& c : {Case{45, 0}, Case{135, 2}, Case{225, 2}, Case{315, 0}, Case{-90, 3}, Case{0, 0}, Case{90, 1}})
        EXPECT_EQ(Vector3Extension::ToDirIndex(Vector3(0, c.y, 0)), c.dir) << c.y;
    EXPECT_EQ(Vector3Extension::ToDirIndex({1, 0, 1}, {1, 0, 1}), 2);
    // Points that differ on both x and z have no single direction and give -1.
    EXPECT_EQ(Vector3Extension::ToDirIndex({0, 0, 0}, {1, 0, 1}), -1);
    EXPECT_EQ(Vector3Extension::ToDirIndex({2, 0, 0}, {1, 0, 0}), 1);
    EXPECT_EQ(Vector3Extension::To90Y({0, -90, 0}), 270);
}

TEST(Vector3Extension, CompactCodes) {
    EXPECT_EQ(Vector3Extension::ToStringCodeCompact({0, 90, 0}, ",", true), ",90.00001,");
    // With the flag set, zero components are left blank, and a vector of zeros loses its
    // separators as well.
    EXPECT_EQ(Vector3Extension::ToStringCodeCompact({0, 0, 0}, ",", true), "");
    EXPECT_EQ(Vector3Extension::ToStringCodeCompact({0, 0, 0}, ",", false), "0,0,0");
    EXPECT_EQ(Vector3Extension::ToStringCodeCompact({0, 180, 0}, ",", true), ",180,");
    EXPECT_EQ(QuaternionExtension::ToStringCodeCompact(Engine::Quaternion::Euler(0, 90, 0)), "1");
    EXPECT_EQ(QuaternionExtension::ToStringCodeCompact(Engine::Quaternion::identity()), "");
    // Ties round to even here, so 1.5 and 2.5 both become 2, whereas ToStringCode below turns 1.25
    // into 1.3.
    EXPECT_EQ(Vector3Extension::ToStringCodeRound({1.5f, 2.5f, -0.4f}, ";"), "2;2;0");
    EXPECT_EQ(Vector3Extension::ToStringCode({1.25f, 0, -3}, 1, ","), "1.3,0,-3");
}

TEST(ColorUtil, ChannelsMixAndHslRoundTrips) {
    auto c = ColorUtil::GetColor(255, 128, 0);
    EXPECT_NEAR(c.g, 0.50196f, 1e-5);
    EXPECT_FLOAT_EQ(ColorUtil::GetColor(128, 0.5f).a, 0.5f);
    const Engine::Color a{0.2f, 0.4f, 0.6f, 1}, b{1, 0, 0, 0};
    // The weight belongs to the first colour: 1 returns a and 0 returns b.
    auto w1 = ColorUtil::MixColor(a, b, 1), w0 = ColorUtil::MixColor(a, b, 0);
    EXPECT_FLOAT_EQ(w1.g, 0.4f);
    EXPECT_FLOAT_EQ(w0.r, 1);
    auto hsl = ColorUtil::RGBToHSL({1, 0, 0.5f, 1});
    // Red is the largest channel and blue exceeds green by half the spread, so the hue is -30
    // degrees, wrapped to 330.
    EXPECT_NEAR(hsl.h, 330, 1e-3);
    EXPECT_NEAR(hsl.s, 1, 1e-6);
    EXPECT_NEAR(hsl.l, 0.5f, 1e-6);
    for (const Engine::Color& rgb : {Engine::Color{1, 0, 0.5f, 1}, Engine::Color{0.2f, 0.7f, 0.3f, 1},
                                      Engine::Color{0.9f, 0.85f, 0.1f, 1}, Engine::Color{0.5f, 0.5f, 0.5f, 1}}) {
        auto back = ColorUtil::HSLToRGB(ColorUtil::RGBToHSL(rgb));
        EXPECT_NEAR(back.r, rgb.r, 1e-5);
        EXPECT_NEAR(back.g, rgb.g, 1e-5);
        EXPECT_NEAR(back.b, rgb.b, 1e-5);
    }
    EXPECT_FLOAT_EQ(ColorExtension::Darken({0.1f, 0.5f, 1, 0.3f}, 0.2f).r, 0);
    EXPECT_FLOAT_EQ(ColorExtension::Lighten({0.1f, 0.5f, 0.9f, 0.3f}, 0.2f).b, 1);
}

TEST(CollisionUtil, QuadrantsCirclesBounds) {
    EXPECT_EQ(CollisionUtil::GetQuadrant(0, 0, 0, 0), 1);
    EXPECT_EQ(CollisionUtil::GetQuadrant(0, 0, -1, 0), 3);
    EXPECT_EQ(CollisionUtil::GetQuadrant(0, 0, 0, -1), 4);
    EXPECT_EQ(CollisionUtil::GetQuadrant(0, 0, 0, 1), 2);
    // Circles that just touch, at distance 2 with radii 1 + 1, do not count as a hit.
    EXPECT_FALSE(CollisionUtil::IsHitCircleCircle(0, 0, 1, 2, 0, 1));
    EXPECT_TRUE(CollisionUtil::IsHitCircleCircle(0, 0, 1, 1.9f, 0, 1));
    EXPECT_FLOAT_EQ(CollisionUtil::Distance(0, 0, 3, 4), 5);
    Engine::Bounds b;
    b.SetMinMax({0, -1, 0}, {2, 3, 0});
    // Top is the smaller y and Bottom the larger, as on a screen whose y axis points down.
    EXPECT_FLOAT_EQ(BoundsExtension::Top(b), -1);
    EXPECT_FLOAT_EQ(BoundsExtension::Bottom(b), 3);
}
