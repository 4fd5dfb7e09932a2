#include "ui/animation/UISpriteAnimationEx.h"

#include <algorithm>

#include "engine/render/Atlas.h"
#include "engine/widgets/UISprite.h"

namespace Tavix {

void UISpriteAnimationEx::namePrefix(const std::string& prefix) {
    if (prefix == framePrefix) return;
    framePrefix = prefix;
    RebuildFrames(0.1f);
    bool wasPlaying = isPlaying();
    Reset();
    if (wasPlaying) Resume();
}

void UISpriteAnimationEx::RebuildFrames(float defaultDuration) {
    frames.clear();
    Engine::UISprite* s = sprTarget.get();
    if (!s || !s->atlas()) return;
    std::vector<std::string> names;
    for (const auto& name : s->atlas()->spriteNames())
        if (name.compare(0, framePrefix.size(), framePrefix) == 0) names.push_back(name);
    std::sort(names.begin(), names.end());
    for (auto& n : names) frames.push_back({std::move(n), defaultDuration});
}

void UISpriteAnimationEx::ShowFrame(int index) {
    Engine::UISprite* s = sprTarget.get();
    if (!s) return;
    s->spriteName(frames[static_cast<size_t>(index)].frame);
    if (useSnap) s->MakePixelPerfect();
}

void UISpriteAnimationEx::ClearFrame() {
    if (auto* s = sprTarget.get()) s->spriteName("");
}

}  // namespace Tavix
