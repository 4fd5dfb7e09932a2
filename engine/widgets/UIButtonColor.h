#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/widgets/UIEventHandler.h"

namespace Engine {

// Tints a target widget by the pointer's state: normal, hover, pressed or disabled, with a
// colour tween on the target object.
class UIButtonColor : public Component, public UIEventHandler {
public:
    enum class State { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };

    // Object whose widget is tinted; its own object when empty.
    Ref<GameObject> tweenTarget;
    Color hover = Color::FromBytes(225, 200, 150);
    Color pressed = Color::FromBytes(183, 163, 123);
    Color disabledColor = Color::grey();
    float duration = 0.2f;

    State state() const { return state_; }
    void state(State s) { SetState(s, false); }
    // Colour the target had when the button initialised.
    Color defaultColor() const;
    void defaultColor(Color c);
    bool initialized() const { return initDone_; }

    virtual bool isEnabled() const { return enabled(); }
    virtual void isEnabled(bool on) { enabled(on); }

    // Changes the state and tweens the target to its colour (at once when immediate).
    virtual void SetState(State s, bool immediate);
    // Resets the default colour from the target's current colour.
    void ResetDefaultColor();

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnHover(bool over) override;
    void OnPress(bool down) override;
    void OnDragOver(GameObject* dragged) override;
    void OnDragOut(GameObject* dragged) override;

protected:
    virtual void OnInit();
    void UpdateColor(bool instant);
    GameObject* target() const;
    Color ColorOf(State s) const;

    State state_ = State::Normal;
    bool initDone_ = false;
    Color defaultColor_ = Color::white();
    bool pressedNow_ = false;
};

}  // namespace Engine
