/*
 * Registers listeners on an InputSystem that rewrite its events as UIInputEvent values and pass
 * them to UICamera. InputSystem::Get calls Connect once for each instance it makes; a second call
 * on the same instance would add the listeners again.
 */
#include "engine/input/UiInputBridge.h"

#include <SDL.h>

#include "engine/input/InputSystem.h"
#include "engine/widgets/UICamera.h"
#include "engine/widgets/UIInputEvent.h"

namespace Engine {

void UiInputBridge::Connect(InputSystem& input) {
    input.AddPointerListener([](const PointerEvent& p) {
        UIInputEvent e;
        e.source = p.source == PointerEvent::Source::Mouse ? UIInputEvent::Source::Mouse : UIInputEvent::Source::Touch;
        e.pointerId = p.id;
        // The UI camera works from the top-left corner with y downward, so pixel is passed rather
        // than position.
        e.position = p.pixel;
        switch (p.type) {
            case PointerEvent::Type::Down: e.type = UIInputEvent::Type::PointerDown; break;
            case PointerEvent::Type::Move: e.type = UIInputEvent::Type::PointerMove; break;
            case PointerEvent::Type::Up:
                if (p.cancelled) return;  // focus loss: CancelAll below releases without a click
                e.type = UIInputEvent::Type::PointerUp;
                break;
            case PointerEvent::Type::Scroll:
                e.type = UIInputEvent::Type::Scroll;
                e.scroll = p.scroll;
                break;
        }
        UICamera::ProcessEvent(e);
    });
    input.AddKeyListener([](const KeyEvent& k) {
        // Releases are dropped while auto-repeats pass, so a held key keeps sending Key events.
        if (!k.down) return;
        UIInputEvent e;
        e.type = UIInputEvent::Type::Key;
        e.key = k.key;
        UICamera::ProcessEvent(e);
        // The key itself has gone out first, so Return gives a Key event and then a Submit.
        if (k.key == SDLK_RETURN || k.key == SDLK_KP_ENTER) {
            UIInputEvent s;
            s.type = UIInputEvent::Type::Submit;
            UICamera::ProcessEvent(s);
        }
    });
    input.AddTextListener([](const std::string& text) {
        UIInputEvent e;
        e.type = UIInputEvent::Type::Text;
        e.text = text;
        UICamera::ProcessEvent(e);
    });
    input.AddFocusListener([](bool focused) {
        if (!focused) UICamera::CancelAll();
    });
}

}  // namespace Engine
