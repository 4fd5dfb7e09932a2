/*
 * Turns an amount of 5 into "+5" on the label, if there is one, then leaves showing, liveness and
 * release of the pooled widget to PooledWidgetEffect.
 */
#include "game/effects/VfxUIScorePlus.h"

#include "engine/anim/Animation.h"
#include "ui/animation/AnimationEndListener.h"
#include <string>

#include "engine/widgets/UILabel.h"
#include "game/effects/PooledWidgetEffect.h"

void VfxUIScorePlus::Init(int amount) {
    if (auto* l = lblAmount.get()) l->text("+" + std::to_string(amount));
    PooledWidgetEffect::Show(this, anim.get());
}

bool VfxUIScorePlus::IsLive() const { return PooledWidgetEffect::IsLive(this); }

void VfxUIScorePlus::Release() { PooledWidgetEffect::Release(this); }
