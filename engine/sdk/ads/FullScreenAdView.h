#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/sdk/ads/FullScreenAdKind.h"

namespace Engine {

class GameObject;
class UILabel;

// A full-screen ad drawn over the game. An interstitial shows a close button after a moment; a
// rewarded video counts down, earns its reward when the count ends and may be skipped before
// then, losing the reward. Either closes itself a while after it could be closed unless the
// settings turn that off. Closing, or losing the view (a scene change), reports onClosed once.
class FullScreenAdView : public Component {
public:
    struct Hooks {
        std::function<void()> onRewardEarned;
        std::function<void()> onClosed;
    };

    static FullScreenAdView* Open(FullScreenAdKind kind, const std::string& unitId, Hooks hooks);

    // The close button (and, on a video still counting, the skip button).
    void Close();
    FullScreenAdKind kind() const { return kind_; }
    float secondsLeft() const { return secondsLeft_; }
    bool rewardEarned() const { return rewardEarned_; }
    bool canClose() const { return canClose_; }

    void Update() override;
    void OnDestroy() override;

private:
    void Build(const std::string& unitId);
    void AllowClose();
    void Refresh();

    FullScreenAdKind kind_ = FullScreenAdKind::Interstitial;
    Hooks hooks_;
    float secondsLeft_ = 0;
    float closeTimer_ = 0;
    bool rewardEarned_ = false;
    bool canClose_ = false;
    bool closed_ = false;
    Ref<UILabel> status_;
    Ref<GameObject> closeButton_;
    Ref<GameObject> skipButton_;
};

}  // namespace Engine
