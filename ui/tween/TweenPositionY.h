#pragma once
#include "ui/tween/TweenPositionAxis.h"

namespace Tavix {

// Tweens the y of its object's local (or world) position.
class TweenPositionY : public TweenPositionAxis<TweenPositionY, 1> {};

}  // namespace Tavix
