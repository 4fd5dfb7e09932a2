/*
 * Routes event values to callbacks by tag and by the static type of the value. Subscribe wraps a
 * typed delegate in a function taking an untyped pointer, so that observers of different types fit
 * in one map; Dispatch builds the same (tag, type) key, finds the wrappers and passes them the
 * address of the value. Plain observers and observers with a parameter live in two separate maps,
 * and a dispatch looks in the second only when it carries a parameter. The overloads without a tag
 * go through DefaultTag.
 */
#pragma once
#include <any>
#include <functional>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "runtime/signals/Delegate.h"
#include "runtime/events/DictionaryKey.h"
#include "runtime/events/EventTag.h"
#include "runtime/events/EventText.h"
#include "runtime/singletons/SingletonMB.h"

namespace Tavix::EventBusSystem {

// The store behind EventBus: per (tag, type), the subscribed callbacks by their identity, so a
// callback is held at most once per tag and type.
class EventBusInternal : public SingletonMB<EventBusInternal> {
public:
    // Tags compare by content, so subscribing with an explicit "default" reaches the same
    // observers as leaving the tag out.
    static inline const std::string DefaultTag = "default";

    using OnEventWrapper = std::function<void(const void* value)>;
    using OnEventWithParamWrapper = std::function<void(const void* value, const std::any& param)>;
    using Observers = std::unordered_map<DelegateKey, OnEventWrapper, DelegateKeyHash>;
    using ParamObservers = std::unordered_map<DelegateKey, OnEventWithParamWrapper, DelegateKeyHash>;

    template <class T>
    void Subscribe(const EventTag& tag, Delegate<void(const T&)> callback) {
        if (!callback) return;
        auto& inner = eventObservers[DictionaryKey{tag, typeid(T)}];
        // The key must be taken before the next statement, which moves the callback into the
        // wrapper. Subscribing an equal callback again overwrites its entry, so it still runs once
        // per dispatch.
        DelegateKey id = callback.key();
        // The cast back to T holds because this entry sits under typeid(T) and Dispatch<T> looks
        // up that same type. The pointer is valid just for the call, so a callback that needs the
        // value later must copy it.
        inner[id] = [cb = std::move(callback)](const void* v) { cb(*static_cast<const T*>(v)); };
    }
    template <class T>
    void Subscribe(const EventTag& tag, Delegate<void(const T&, const std::any&)> callback) {
        if (!callback) return;
        auto& inner = eventWithParamObservers[DictionaryKey{tag, typeid(T)}];
        DelegateKey id = callback.key();
        inner[id] = [cb = std::move(callback)](const void* v, const std::any& p) {
            cb(*static_cast<const T*>(v), p);
        };
    }
    template <class T>
    void Subscribe(Delegate<void(const T&)> callback) {
        Subscribe<T>(DefaultTag, std::move(callback));
    }
    template <class T>
    void Subscribe(Delegate<void(const T&, const std::any&)> callback) {
        Subscribe<T>(DefaultTag, std::move(callback));
    }

    // The inner map stays, even when it becomes empty.
    template <class T>
    void Unsubscribe(const EventTag& tag, const Delegate<void(const T&)>& callback) {
        // An unknown tag, type or callback is simply ignored, so unsubscribing twice does no harm.
        if (auto it = eventObservers.find(DictionaryKey{tag, typeid(T)}); it != eventObservers.end())
            it->second.erase(callback.key());
    }
    template <class T>
    void Unsubscribe(const EventTag& tag, const Delegate<void(const T&, const std::any&)>& callback) {
        if (auto it = eventWithParamObservers.find(DictionaryKey{tag, typeid(T)}); it != eventWithParamObservers.end())
            it->second.erase(callback.key());
    }
    template <class T>
    void Unsubscribe(const Delegate<void(const T&)>& callback) {
        Unsubscribe<T>(DefaultTag, callback);
    }
    template <class T>
    void Unsubscribe(const Delegate<void(const T&, const std::any&)>& callback) {
        Unsubscribe<T>(DefaultTag, callback);
    }

    // Plain observers get the value; observers with a parameter get both, and only when a parameter
    // is given. Each map is copied first, so observers may (un)subscribe while it runs.
    template <class T>
    void Dispatch(const EventTag& tag, const T& action, const std::any& param) {
        // T is the static type at the call: a derived object dispatched as its base reaches the
        // observers of the base type, not those of the derived one.
        DictionaryKey key{tag, typeid(T)};
        bool called = false;
        if (auto it = eventObservers.find(key); it != eventObservers.end() && !it->second.empty()) {
            // An observer removed during this loop is still called in this round, and one added is
            // first called by the next dispatch.
            Observers copy = it->second;
            for (auto& [id, fn] : copy) fn(&action);
            called = true;
        }
        if (param.has_value()) {
            if (auto it = eventWithParamObservers.find(key);
                it != eventWithParamObservers.end() && !it->second.empty()) {
                // This copy is taken after the plain observers have run, so their changes to the
                // observers with a parameter already count in this dispatch.
                ParamObservers copy = it->second;
                for (auto& [id, fn] : copy) fn(&action, param);
                called = true;
            }
        }
        // With two observers that want a parameter, no plain ones and an empty param, nothing is
        // called and the warning is logged.
        if (!called) WarnNotSent(tag, detail::EventValueText(action), detail::ParamText(param));
    }
    template <class T>
    void Dispatch(const T& action) {
        Dispatch<T>(DefaultTag, action, std::any{});
    }
    template <class T>
    void Dispatch(const T& action, const std::any& param) {
        Dispatch<T>(DefaultTag, action, param);
    }

    void Clear();

    std::unordered_map<DictionaryKey, Observers, DictionaryKeyHash> eventObservers;
    std::unordered_map<DictionaryKey, ParamObservers, DictionaryKeyHash> eventWithParamObservers;

private:
    static void WarnNotSent(const EventTag& tag, const std::string& action, const std::string& param);
};

}  // namespace Tavix::EventBusSystem
