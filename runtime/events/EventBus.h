/*
 * Forwards its calls to one shared store, EventBusInternal, and keeps no subscriptions itself.
 * Calls without a tag use the default tag, and a callback takes either the event alone or the
 * event with a std::any parameter. To end a subscription, name the same tag and event type, since
 * both make up its key, and pass the callback in the same form.
 */
#pragma once
#include <any>
#include <string>

#include "runtime/events/EventBusInternal.h"

namespace Tavix::EventBusSystem {

// Process-wide publish and subscribe keyed by (tag, static event type). Every call but Clear makes
// the store when it does not exist yet.
struct EventBus final {
    EventBus() = delete;
    static inline const std::string DefaultTag = EventBusInternal::DefaultTag;

    // T can be deduced only from an argument that is already a Delegate; for a lambda the caller
    // has to name it, as in Subscribe<MyEvent>(...).
    template <class T>
    static void Subscribe(Delegate<void(const T&)> callback) {
        EventBusInternal::instance()->Subscribe<T>(DefaultTag, std::move(callback));
    }
    template <class T>
    static void Subscribe(const EventTag& tag, Delegate<void(const T&)> callback) {
        EventBusInternal::instance()->Subscribe<T>(tag, std::move(callback));
    }
    template <class T>
    static void Subscribe(Delegate<void(const T&, const std::any&)> callback) {
        EventBusInternal::instance()->Subscribe<T>(DefaultTag, std::move(callback));
    }
    template <class T>
    static void Subscribe(const EventTag& tag, Delegate<void(const T&, const std::any&)> callback) {
        EventBusInternal::instance()->Subscribe<T>(tag, std::move(callback));
    }

    template <class T>
    static void Unsubscribe(const Delegate<void(const T&)>& callback) {
        EventBusInternal::instance()->Unsubscribe<T>(DefaultTag, callback);
    }
    template <class T>
    static void Unsubscribe(const EventTag& tag, const Delegate<void(const T&)>& callback) {
        EventBusInternal::instance()->Unsubscribe<T>(tag, callback);
    }
    template <class T>
    static void Unsubscribe(const Delegate<void(const T&, const std::any&)>& callback) {
        EventBusInternal::instance()->Unsubscribe<T>(DefaultTag, callback);
    }
    template <class T>
    static void Unsubscribe(const EventTag& tag, const Delegate<void(const T&, const std::any&)>& callback) {
        EventBusInternal::instance()->Unsubscribe<T>(tag, callback);
    }

    // T is deduced from the static type, so an object passed through a base reference is
    // dispatched as the base type.
    template <class T>
    static void Dispatch(const T& action) {
        EventBusInternal::instance()->Dispatch<T>(DefaultTag, action, std::any{});
    }
    template <class T>
    static void Dispatch(const T& action, const std::any& param) {
        EventBusInternal::instance()->Dispatch<T>(DefaultTag, action, param);
    }
    // A tagged dispatch needs all three arguments. With two, the overload above takes the first as
    // the event and wraps the second in a std::any, so pass std::any{} when there is no parameter.
    template <class T>
    static void Dispatch(const EventTag& tag, const T& action, const std::any& param) {
        EventBusInternal::instance()->Dispatch<T>(tag, action, param);
    }

    // Empties the store when it exists; never makes one.
    static void Clear() {
        if (EventBusInternal::IsExistInstance()) EventBusInternal::instance()->Clear();
    }
};

}  // namespace Tavix::EventBusSystem
