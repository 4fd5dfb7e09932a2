/*
 * Hands the authored item to SoundUtil, whose switches decide whether it starts.
 */
#include "ui/sound/SoundPlayBase.h"

#include "ui/sound/SoundUtil.h"

namespace Tavix {

void SoundPlayBase::Play() { SoundUtil::Play(target); }

void SoundPlayBase::Stop(float fadeOut) { SoundUtil::Stop(target, fadeOut); }

}  // namespace Tavix
