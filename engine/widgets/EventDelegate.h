#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

// A delegate of the widget toolkit: a target object and a method (named, or a plain callback),
// parameter slots for the method's arguments, and a one-shot flag. Lists of delegates are plain
// vectors run with EventDelegate::Execute. A delegate whose target was destroyed does nothing.
class EventDelegate {
public:
    // One argument slot: holds a value of the slot's type that the caller can set before the
    // delegate runs (a panel writes its close result into slot 0, for example).
    class Parameter {
    public:
        Parameter() = default;
        Parameter(std::type_index type, std::string name) : type_(type), name_(std::move(name)) {}

        const std::string& name() const { return name_; }
        std::type_index type() const { return type_; }
        bool hasValue() const { return value_.has_value(); }
        const std::any& value() const { return value_; }

        // Sets the slot; a slot typed for T takes a T only (const char* is taken as a string).
        template <class T>
        void value(T v) {
            using U = std::conditional_t<std::is_convertible_v<T, std::string> && !std::is_same_v<T, std::string>,
                                         std::string, T>;
            if (type_ != typeid(void) && type_ != typeid(U))
                throw std::invalid_argument("parameter '" + name_ + "' does not take this type");
            value_ = U(std::move(v));
        }
        // The slot's value, or T's default when the slot is empty.
        template <class T>
        T Get() const {
            if (!value_.has_value()) return T{};
            if (auto* p = std::any_cast<T>(&value_)) return *p;
            throw std::invalid_argument("parameter '" + name_ + "' holds another type");
        }

    private:
        std::type_index type_ = typeid(void);
        std::string name_;
        std::any value_;
    };

    using Callback = std::function<void()>;
    using Invoker = std::function<void(std::vector<Parameter>&)>;

    EventDelegate() = default;
    // A plain callback, optionally one-shot.
    EventDelegate(Callback cb, bool oneShot = false);
    // A named method of a target; the invoker receives the parameter slots.
    EventDelegate(Object* target, std::string methodName, Invoker invoker, std::vector<Parameter> parameters,
                  bool oneShot = false);

    // Binds a member function: one parameter slot per argument, typed by the argument.
    template <class C, class... A>
    static EventDelegate Bind(C* target, std::string methodName, void (C::*method)(A...), bool oneShot = false) {
        std::vector<Parameter> slots{Parameter(typeid(std::decay_t<A>), std::string())...};
        for (size_t i = 0; i < slots.size(); ++i) slots[i] = Parameter(slots[i].type(), "arg" + std::to_string(i));
        Ref<C> ref(target);
        Invoker inv = [ref, method](std::vector<Parameter>& p) {
            if (C* c = ref.get()) CallWith(c, method, p, std::index_sequence_for<A...>{});
        };
        return EventDelegate(target, std::move(methodName), std::move(inv), std::move(slots), oneShot);
    }

    Object* target() const { return target_.lock().get(); }
    const std::string& methodName() const { return methodName_; }
    std::vector<Parameter>& parameters() { return parameters_; }
    const std::vector<Parameter>& parameters() const { return parameters_; }
    bool oneShot = false;

    // True when it has something to call and its target (if any) still lives.
    bool isValid() const;
    // Calls the method; returns false when there was nothing to call.
    bool Execute();

    // Same delegate: same id, or the same target and method name.
    bool Matches(const EventDelegate& o) const;
    uint64_t id() const { return id_; }

    // Runs every delegate of the list in order; one-shot delegates leave the list before they
    // run, so a handler that runs the list again does not call them twice. Delegates added
    // while the list runs wait for the next run; ones removed meanwhile are skipped.
    static void Execute(std::vector<EventDelegate>& list);
    static bool IsValid(const std::vector<EventDelegate>& list);
    // Adds a delegate unless an equal one is already there; returns the stored one.
    static EventDelegate* Add(std::vector<EventDelegate>& list, EventDelegate d);
    static EventDelegate* Add(std::vector<EventDelegate>& list, Callback cb, bool oneShot = false);
    // Replaces the list by this one delegate.
    static EventDelegate* Set(std::vector<EventDelegate>& list, EventDelegate d);
    static EventDelegate* Set(std::vector<EventDelegate>& list, Callback cb);
    static bool Remove(std::vector<EventDelegate>& list, const EventDelegate& d);
    static bool Remove(std::vector<EventDelegate>& list, uint64_t id);

private:
    template <class C, class M, size_t... I>
    static void CallWith(C* c, M method, std::vector<Parameter>& p, std::index_sequence<I...>) {
        (c->*method)(p[I].template Get<std::decay_t<std::tuple_element_t<I, ArgsOf<M>>>>()...);
    }
    template <class M>
    struct ArgsOfT;
    template <class C, class... A>
    struct ArgsOfT<void (C::*)(A...)> {
        using type = std::tuple<A...>;
    };
    template <class M>
    using ArgsOf = typename ArgsOfT<M>::type;

    static uint64_t NextId();

    uint64_t id_ = 0;
    std::weak_ptr<Object> target_;
    bool hasTarget_ = false;
    std::string methodName_;
    Callback callback_;
    Invoker invoker_;
    std::vector<Parameter> parameters_;
};

}  // namespace Engine
