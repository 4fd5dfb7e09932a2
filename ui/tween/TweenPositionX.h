#pragma once
#include "ui/tween/TweenPositionAxis.h"

namespace Tavix {

// Tweens the x of its object's local (or world) position.
class TweenPositionX : public TweenPositionAxis<TweenPositionX, 0> {};

}  // namespace Tavix
