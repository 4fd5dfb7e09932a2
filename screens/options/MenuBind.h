#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/widgets/EventDelegate.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UIProgressBar.h"
#include "engine/widgets/UIToggle.h"

// Binds a widget's click or change list to a method of a screen by the method's name, through a
// weak handle, so a widget that outlives its screen calls nothing. An absent widget is skipped.
struct MenuBind final {
    MenuBind() = delete;

    template <class C>
    static void Click(const Engine::Ref<Engine::UIButton>& button, C* target, const char* name, void (C::*method)()) {
        if (auto* b = button.get()) Engine::EventDelegate::Add(b->onClick, Engine::EventDelegate::Bind(target, name, method));
    }
    template <class C>
    static void Change(const Engine::Ref<Engine::UIToggle>& toggle, C* target, const char* name, void (C::*method)()) {
        if (auto* t = toggle.get()) Engine::EventDelegate::Add(t->onChange, Engine::EventDelegate::Bind(target, name, method));
    }
    // Shows or hides the object of a widget or component; nothing when it is absent.
    template <class W>
    static void SetShown(const Engine::Ref<W>& w, bool on) {
        if (auto* p = w.get()) p->gameObject()->SetActive(on);
    }
    template <class C>
    static void Change(const Engine::Ref<Engine::UIProgressBar>& bar, C* target, const char* name, void (C::*method)()) {
        if (auto* s = bar.get()) Engine::EventDelegate::Add(s->onChange, Engine::EventDelegate::Bind(target, name, method));
    }
};
