#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/widgets/UIEventHandler.h"
#include "runtime/signals/Multicast.h"
#include "runtime/singletons/SingletonMB.h"

namespace Tavix {

// Republishes the input that no widget takes as events any code may listen to, and derives a
// two-finger pinch from the drag steps. Its object is the UI's fall-through receiver.
class FallThroughCatcher : public SingletonMB<FallThroughCatcher>, public Engine::UIEventHandler {
public:
    Multicast<bool> onPress;
    Multicast<> onPressStart;
    Multicast<> onPressEnd;
    Multicast<bool> onSelect;
    Multicast<> onClick;
    Multicast<> onDoubleClick;
    Multicast<> onDragStart;
    Multicast<> onDragEnd;
    // One drag step of a single touch, in screen pixels.
    Multicast<Engine::Vector2> onDrag;
    Multicast<Engine::GameObject*> onDragOver;
    Multicast<Engine::GameObject*> onDragOut;
    Multicast<Engine::GameObject*> onDrop;
    // Current finger distance over the distance at pinch start.
    Multicast<float> onPinch;
    Multicast<> onPinchStart;
    Multicast<> onPinchEnd;
    Multicast<bool> onHover;
    Multicast<float> onScroll;
    Multicast<Engine::KeyCode> onKey;
    Multicast<std::string> onInput;
    Multicast<> onSubmit;
    Multicast<bool> onTooltip;

    bool isRunningPinch() const { return isRunningPinch_; }
    bool isRunningDrag() const { return isRunningDrag_; }
    bool isPressing() const { return isPressing_; }

    void Awake() override;

    void OnPress(bool pressed) override;
    void OnSelect(bool selected) override { onSelect.Dispatch(selected); }
    void OnClick() override { onClick.Dispatch(); }
    void OnDoubleClick() override { onDoubleClick.Dispatch(); }
    void OnDragStart() override { onDragStart.Dispatch(); }
    void OnDrag(Engine::Vector2 delta) override;
    void OnDragOver(Engine::GameObject* go) override { onDragOver.Dispatch(go); }
    void OnDragOut(Engine::GameObject* go) override { onDragOut.Dispatch(go); }
    void OnDragEnd() override;
    void OnDrop(Engine::GameObject* go) override { onDrop.Dispatch(go); }
    void OnHover(bool over) override { onHover.Dispatch(over); }
    void OnScroll(float delta) override { onScroll.Dispatch(delta); }
    void OnKey(Engine::KeyCode key) override { onKey.Dispatch(key); }
    void OnInput(const std::string& text) override { onInput.Dispatch(text); }
    void OnSubmit() override { onSubmit.Dispatch(); }
    void OnTooltip(bool show) override { onTooltip.Dispatch(show); }

private:
    void PinchStep();

    bool isRunningPinch_ = false;
    bool isRunningDrag_ = false;
    bool isPressing_ = false;
    float initialDistanceOfPinch_ = 0.0f;
};

}  // namespace Tavix
