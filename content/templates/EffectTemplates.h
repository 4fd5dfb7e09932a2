#pragma once

// The board effects and the widget messages: every "VFX_Effect/..." template, and the coin
// burst "VFX_Effect/VfxCoinBurst" that the reward screens suck into the coin counter.
struct EffectTemplates final {
    EffectTemplates() = delete;
    static constexpr const char* kCoinBurst = "VFX_Effect/VfxCoinBurst";
    static void Register();
};
