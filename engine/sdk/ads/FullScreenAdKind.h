/*
 * Selects the countdown, buttons and failure event of a full-screen ad.
 */
#pragma once

namespace Engine {

enum class FullScreenAdKind { Interstitial, Rewarded };

}  // namespace Engine
