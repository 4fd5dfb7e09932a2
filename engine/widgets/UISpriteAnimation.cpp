#include "engine/widgets/UISpriteAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Atlas.h"
#include "engine/widgets/UISprite.h"
#include "engine/core/World.h"

namespace Engine {

void UISpriteAnimation::Start() { RebuildSpriteList(); }

UISprite* UISpriteAnimation::sprite() const { return sprite_.get(); }

void UISpriteAnimation::namePrefix(const std::string& prefix) {
    if (prefix == prefix_) return;
    prefix_ = prefix;
    RebuildSpriteList();
    ResetToBeginning();
}

void UISpriteAnimation::RebuildSpriteList() {
    if (!sprite_) sprite_ = GetComponent<UISprite>();
    spriteNames_.clear();
    UISprite* s = sprite_.get();
    if (!s || !s->atlas()) return;
    for (const auto& name : s->atlas()->spriteNames())
        if (name.compare(0, prefix_.size(), prefix_) == 0) spriteNames_.push_back(name);
    std::sort(spriteNames_.begin(), spriteNames_.end());
}

void UISpriteAnimation::ResetToBeginning() {
    index_ = 0;
    delta_ = 0.0f;
    ShowCurrent();
}

void UISpriteAnimation::ShowCurrent() {
    UISprite* s = sprite_.get();
    if (!s || index_ < 0 || index_ >= frames()) return;
    s->spriteName(spriteNames_[static_cast<size_t>(index_)]);
    if (snap_) s->MakePixelPerfect();
}

void UISpriteAnimation::Update() {
    if (!active_ || frames() <= 1 || fps_ <= 0) return;
    World::Get().KeepAwake();  // frames change on a timer the screen cannot see
    delta_ += Time::unscaledDeltaTime();
    float rate = 1.0f / static_cast<float>(fps_);
    // After a long stall, whole loops change nothing: skip them rather than step through each frame.
    float cycle = rate * static_cast<float>(frames());
    if (loop_ && delta_ > cycle) delta_ = std::fmod(delta_, cycle);
    while (rate < delta_) {
        delta_ -= rate;
        if (++index_ >= frames()) {
            index_ = 0;
            active_ = loop_;
        }
        if (!active_) {
            delta_ = 0.0f;  // ended: the rest of the stall is not kept for a later play
            break;
        }
        ShowCurrent();
    }
}

}  // namespace Engine
