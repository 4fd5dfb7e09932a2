#include "core/math/CollisionUtil.h"

#include <cmath>

namespace Tavix {

float CollisionUtil::Distance(float x1, float y1, float x2, float y2) { return std::sqrt(DistanceSqr(x1, y1, x2, y2)); }

int CollisionUtil::GetQuadrant(float x1, float y1, float x2, float y2) {
    const float deg = std::fmod(std::atan2(y2 - y1, x2 - x1) * 57.29578f + 360.0f, 360.0f);
    const int q = static_cast<int>(std::floor(deg / 90.0f)) + 1;
    return q > 4 ? 4 : q;
}

bool CollisionUtil::IsHitCircleCircle(float x1, float y1, float r1, float x2, float y2, float r2) {
    return DistanceSqr(x1, y1, x2, y2) < Squared(r1 + r2);
}

bool CollisionUtil::IsHitCircleCircle(float x1, float y1, float x2, float y2, float distSqr) {
    return DistanceSqr(x1, y1, x2, y2) < distSqr;
}

}  // namespace Tavix
