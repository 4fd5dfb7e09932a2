/*
 * Forwards UI notifications to public callback lists, so outside code can react to an object
 * without subclassing. Callers reach the listener through Get and add handlers to the list they
 * need; each override then invokes its list with gameObject() as the first argument. The overrides
 * keep no state of their own. OnInput is not overridden, so typed text ends in the base class's
 * empty body.
 */
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/UICallbackList.h"
#include "engine/widgets/UIEventHandler.h"

namespace Engine {

// Turns its object's UI notifications into callback lists that any code can add handlers to,
// without writing a component. Each handler gets the object first.
class UIEventListener : public Component, public UIEventHandler {
public:
    UICallbackList<GameObject*> onSubmit;
    UICallbackList<GameObject*> onClick;
    UICallbackList<GameObject*> onDoubleClick;
    UICallbackList<GameObject*, bool> onHover;
    UICallbackList<GameObject*, bool> onPress;
    UICallbackList<GameObject*, bool> onSelect;
    UICallbackList<GameObject*, float> onScroll;
    UICallbackList<GameObject*> onDragStart;
    UICallbackList<GameObject*, Vector2> onDrag;
    // Handlers learn only which object was dragged over: the override drops the dragged object it
    // receives. The same holds for onDragOut.
    UICallbackList<GameObject*> onDragOver;
    UICallbackList<GameObject*> onDragOut;
    UICallbackList<GameObject*> onDragEnd;
    // The first object is the one dropped onto, the second the one that was dropped.
    UICallbackList<GameObject*, GameObject*> onDrop;
    UICallbackList<GameObject*, KeyCode> onKey;
    UICallbackList<GameObject*, bool> onTooltip;

    // The listener of an object, added when missing.
    static UIEventListener* Get(GameObject* go);

    // The names differ only in the first letter: OnSubmit receives the notification, onSubmit
    // holds the handlers it runs.
    void OnSubmit() override { onSubmit(gameObject()); }
    void OnClick() override { onClick(gameObject()); }
    void OnDoubleClick() override { onDoubleClick(gameObject()); }
    void OnHover(bool on) override { onHover(gameObject(), on); }
    void OnPress(bool on) override { onPress(gameObject(), on); }
    void OnSelect(bool on) override { onSelect(gameObject(), on); }
    void OnScroll(float d) override { onScroll(gameObject(), d); }
    void OnDragStart() override { onDragStart(gameObject()); }
    void OnDrag(Vector2 d) override { onDrag(gameObject(), d); }
    void OnDragOver(GameObject*) override { onDragOver(gameObject()); }
    void OnDragOut(GameObject*) override { onDragOut(gameObject()); }
    void OnDragEnd() override { onDragEnd(gameObject()); }
    void OnDrop(GameObject* go) override { onDrop(gameObject(), go); }
    void OnKey(KeyCode k) override { onKey(gameObject(), k); }
    void OnTooltip(bool show) override { onTooltip(gameObject(), show); }
};

}  // namespace Engine
