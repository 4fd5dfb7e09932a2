/*
 * Ties an event subscription to a subscriber component on a scene object, so the owner need not
 * unsubscribe by hand. Each Bind call packs tag and callback into a switch, a function that
 * subscribes on true and unsubscribes on false, stores it in the component and turns it on at
 * once. The component's life-cycle methods flip it afterwards.
 */
#pragma once
#include <any>

#include "engine/core/GameObject.h"
#include "runtime/events/EventBusDestroySubscriber.h"
#include "runtime/events/EventBusDisableSubscriber.h"
#include "runtime/events/EventBusInternal.h"

namespace Tavix::EventBusSystem {

// Subscriptions tied to a scene object's life. One binding of each form per object: binding again
// replaces (and unsubscribes) the earlier one.
struct EventBusExtension final {
    EventBusExtension() = delete;
    template <class T>
    using Callback = Delegate<void(const T&)>;
    template <class T>
    using CallbackWithParam = Delegate<void(const T&, const std::any&)>;

    // A new binding replaces the old one even for another event type or tag, because the
    // subscriber keeps one switch per callback form: binding A and then B with event-only
    // callbacks leaves just B. Bindings until disable sit in another component and are unaffected.
    template <class T>
    static void BindUntilDestroy(Engine::GameObject* go, Callback<T> callback) {
        GetOrAddComponent<EventBusDestroySubscriber, T>(go, EventBusInternal::DefaultTag, std::move(callback));
    }
    template <class T>
    static void BindUntilDestroy(Engine::GameObject* go, const EventTag& tag, Callback<T> callback) {
        GetOrAddComponent<EventBusDestroySubscriber, T>(go, tag, std::move(callback));
    }
    template <class T>
    static void BindUntilDestroy(Engine::GameObject* go, CallbackWithParam<T> callback) {
        GetOrAddComponent<EventBusDestroySubscriber, T>(go, EventBusInternal::DefaultTag, std::move(callback));
    }
    template <class T>
    static void BindUntilDestroy(Engine::GameObject* go, const EventTag& tag, CallbackWithParam<T> callback) {
        GetOrAddComponent<EventBusDestroySubscriber, T>(go, tag, std::move(callback));
    }

    // Disabling the object pauses the binding rather than ending it: the subscriber's OnEnable
    // turns its switches on again.
    template <class T>
    static void BindUntilDisable(Engine::GameObject* go, Callback<T> callback) {
        GetOrAddComponent<EventBusDisableSubscriber, T>(go, EventBusInternal::DefaultTag, std::move(callback));
    }
    template <class T>
    static void BindUntilDisable(Engine::GameObject* go, const EventTag& tag, Callback<T> callback) {
        GetOrAddComponent<EventBusDisableSubscriber, T>(go, tag, std::move(callback));
    }
    template <class T>
    static void BindUntilDisable(Engine::GameObject* go, CallbackWithParam<T> callback) {
        GetOrAddComponent<EventBusDisableSubscriber, T>(go, EventBusInternal::DefaultTag, std::move(callback));
    }
    template <class T>
    static void BindUntilDisable(Engine::GameObject* go, const EventTag& tag, CallbackWithParam<T> callback) {
        GetOrAddComponent<EventBusDisableSubscriber, T>(go, tag, std::move(callback));
    }

    // The subscriber of that kind on `go` (added when missing) takes the binding, which starts now.
    template <class TSubscriber, class T>
    static void GetOrAddComponent(Engine::GameObject* go, const EventTag& tag, Callback<T> callback) {
        // For a null or destroyed object the binding is dropped silently.
        if (!go || go->isDestroyed()) return;
        auto* sub = go->GetOrAddComponent<TSubscriber>();
        sub->SetSubscribeCaller(Switch<T>(tag, std::move(callback)));
        // The life-cycle methods may have run before the switch was stored, so it is turned on
        // here. Calling through a copy keeps the function alive should the field be replaced
        // meanwhile.
        if (auto sw = sub->subscribeCaller) sw(true);
    }
    template <class TSubscriber, class T>
    static void GetOrAddComponent(Engine::GameObject* go, const EventTag& tag, CallbackWithParam<T> callback) {
        if (!go || go->isDestroyed()) return;
        auto* sub = go->GetOrAddComponent<TSubscriber>();
        sub->SetSubscribeCallerWithParam(Switch<T>(tag, std::move(callback)));
        if (auto sw = sub->subscribeCallerWithParam) sw(true);
    }

private:
    // Unsubscribing never makes the store, so unbinding at shutdown or after a scene change is quiet.
    template <class T, class Cb>
    static std::function<void(bool)> Switch(EventTag tag, Cb callback) {
        // Tag and callback are held by value because the switch outlives the Bind call, and
        // unsubscribing needs the same pair that was subscribed. The type of the callback selects
        // the store's overload for its form.
        return [tag = std::move(tag), callback = std::move(callback)](bool on) {
            if (on) EventBusInternal::instance()->Subscribe<T>(tag, callback);
            else if (EventBusInternal::IsExistInstance()) EventBusInternal::instance()->Unsubscribe<T>(tag, callback);
        };
    }
};

}  // namespace Tavix::EventBusSystem
