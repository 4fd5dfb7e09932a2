#pragma once
#include <string>
#include <vector>

#include "engine/widgets/EventDelegate.h"
#include "engine/widgets/UIButtonColor.h"

namespace Engine {

// A clickable button: runs its click list when clicked while enabled, tints its target by
// state and can swap the target sprite's name per state.
class UIButton : public UIButtonColor {
public:
    std::vector<EventDelegate> onClick;
    // Sprite names per state for the target's sprite; empty ones keep the normal sprite.
    std::string hoverSprite, pressedSprite, disabledSprite;
    // Resize the sprite to its pixel size when it is swapped.
    bool pixelSnap = false;

    // The button whose click list is running.
    static UIButton* current;

    // Enabled: the component is enabled and its hit area takes the pointer.
    bool isEnabled() const override;
    void isEnabled(bool on) override;

    // Sprite shown in the normal state (taken from the target sprite when the button starts).
    const std::string& normalSprite() const { return normalSprite_; }
    void normalSprite(const std::string& name);

    void SetState(State s, bool immediate) override;

    void Awake() override;
    void OnClick() override;

protected:
    void OnInit() override;
    void SetSprite(const std::string& name);

private:
    std::string normalSprite_;
    bool clickable_ = true;  // used when the object has no widget to hold the hit flag
};

}  // namespace Engine
