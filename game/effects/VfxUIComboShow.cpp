/*
 * Picks a random combo sprite for the widget and leaves its placing, clip and return to the pool
 * to PooledWidgetEffect.
 */
#include "game/effects/VfxUIComboShow.h"

#include "engine/anim/Animation.h"
#include "engine/widgets/UISprite.h"
#include "ui/animation/AnimationEndListener.h"
#include <cstdio>

#include "core/math/MathUtil.h"
#include "game/effects/PooledWidgetEffect.h"
#include "ui/widgets/WidgetExtension.h"

void VfxUIComboShow::Init() {
    char name[16];
    // The number is padded to two digits, so 2 gives combo_02.
    std::snprintf(name, sizeof name, "combo_%02d", Tavix::MathUtil::RandomRange(1, 6));
    if (auto* s = sprComboMessage.get()) Tavix::WidgetExtension::ChangeSprite(s, name, false);
    // Comes last because Show releases the widget at once when there is no clip.
    PooledWidgetEffect::Show(this, animComboMessage.get());
}

bool VfxUIComboShow::IsLive() const { return PooledWidgetEffect::IsLive(this); }

void VfxUIComboShow::Release() { PooledWidgetEffect::Release(this); }
