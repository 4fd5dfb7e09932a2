#pragma once
#include "engine/widgets/UISlider.h"
#include "ui/tween/TweenBarBase.h"

namespace Tavix {

// Tweens the value of the slider on its object.
class TweenSlider : public TweenBarBase<Engine::UISlider, TweenSlider> {};

}  // namespace Tavix
