#pragma once
#include "engine/widgets/UIProgressBar.h"
#include "ui/tween/TweenBarBase.h"

namespace Tavix {

// Tweens the value of the progress bar on its object.
class TweenProgressBar : public TweenBarBase<Engine::UIProgressBar, TweenProgressBar> {};

}  // namespace Tavix
