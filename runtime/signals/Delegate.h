#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace Tavix {

// What makes two callbacks "the same": the object they act on and the function they run.
struct DelegateKey {
    const void* target = nullptr;
    const void* kind = nullptr;  // tells the function's type apart (free, member, lambda type, unique)
    std::uintptr_t fn[2] = {0, 0};

    bool operator==(const DelegateKey&) const = default;
};

struct DelegateKeyHash {
    std::size_t operator()(const DelegateKey& k) const noexcept {
        std::size_t h = std::hash<const void*>{}(k.target);
        auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
        mix(std::hash<const void*>{}(k.kind));
        mix(k.fn[0]);
        mix(k.fn[1]);
        return h;
    }
};

namespace detail {
template <class T>
inline constexpr char kDelegateKind = 0;
struct UniqueDelegateKind {};
std::uintptr_t NextUniqueDelegateId();
}  // namespace detail

template <class Sig>
class Delegate;

// A callable with identity, so that listener lists can find, refuse and remove "the same" callback:
// - a free function (or a lambda without captures): equal when it is the same function;
// - (object, member function): equal when both are the same;
// - (target, callable): equal when the target and the callable's type are the same;
// - any other callable: a fresh identity shared by the copies of this delegate.
// Small plain callables are stored inline; others live in a shared, reference-counted block, so a
// copy never allocates and a dispatcher can call a copy safely while the listener list changes.
template <class... Args>
class Delegate<void(Args...)> {
public:
    using FreeFunction = void (*)(Args...);

    Delegate() noexcept = default;
    Delegate(std::nullptr_t) noexcept {}

    Delegate(FreeFunction fn) {
        if (!fn) return;
        SetFree(fn);
    }

    template <class C, class R, class... P>
        requires std::is_invocable_v<R (C::*)(P...), C*, Args...>
    Delegate(C* obj, R (C::*method)(P...)) {
        InitMember(obj, method);
    }
    template <class C, class R, class... P>
        requires std::is_invocable_v<R (C::*)(P...) const, const C*, Args...>
    Delegate(const C* obj, R (C::*method)(P...) const) {
        InitMember(obj, method);
    }

    // A callable acting on `target` (typically a lambda capturing it).
    template <class F>
        requires(!std::is_member_function_pointer_v<std::remove_cvref_t<F>> &&
                 std::is_invocable_v<std::remove_cvref_t<F>&, Args...>)
    Delegate(const void* target, F&& f) {
        Store(std::forward<F>(f));
        key_.target = target;
        key_.kind = &detail::kDelegateKind<std::remove_cvref_t<F>>;
    }

    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Delegate> &&
                 !std::is_pointer_v<std::remove_cvref_t<F>> && !std::is_function_v<std::remove_cvref_t<F>> &&
                 std::is_invocable_v<std::remove_cvref_t<F>&, Args...>)
    Delegate(F&& f) {
        using Fn = std::remove_cvref_t<F>;
        if constexpr (std::is_convertible_v<Fn, FreeFunction> && std::is_empty_v<Fn>) {
            SetFree(static_cast<FreeFunction>(f));
        } else {
            Store(std::forward<F>(f));
            key_.kind = &detail::kDelegateKind<detail::UniqueDelegateKind>;
            key_.fn[0] = detail::NextUniqueDelegateId();
        }
    }

    Delegate(const Delegate& o) noexcept : invoke_(o.invoke_), heap_(o.heap_), key_(o.key_) {
        std::memcpy(buf_, o.buf_, sizeof buf_);
        if (heap_) heap_->refs.fetch_add(1, std::memory_order_relaxed);
    }
    Delegate(Delegate&& o) noexcept : invoke_(o.invoke_), heap_(o.heap_), key_(o.key_) {
        std::memcpy(buf_, o.buf_, sizeof buf_);
        o.invoke_ = nullptr;
        o.heap_ = nullptr;
        o.key_ = {};
    }
    Delegate& operator=(const Delegate& o) noexcept {
        if (this != &o) {
            Delegate copy(o);
            Swap(copy);
        }
        return *this;
    }
    Delegate& operator=(Delegate&& o) noexcept {
        if (this != &o) {
            Delegate moved(std::move(o));
            Swap(moved);
        }
        return *this;
    }
    ~Delegate() { Release(); }

    explicit operator bool() const noexcept { return invoke_ != nullptr; }

    void operator()(Args... args) const {
        if (!invoke_) throw std::bad_function_call();
        invoke_(heap_ ? heap_->payload() : static_cast<const void*>(buf_), std::forward<Args>(args)...);
    }

    // Calls without taking a reference on shared state: for a dispatcher that keeps removed
    // delegates alive until it is done. Inline state is copied first, so the slot may change under the call.
    void InvokeUnretained(Args... args) const {
        Invoke fn = invoke_;
        if (!fn) throw std::bad_function_call();
        if (heap_) {
            fn(heap_->payload(), std::forward<Args>(args)...);
        } else {
            alignas(void*) unsigned char local[kInline];
            std::memcpy(local, buf_, kInline);
            fn(local, std::forward<Args>(args)...);
        }
    }

    const DelegateKey& key() const noexcept { return key_; }
    // Empty delegates are equal to each other and to nothing else.
    bool operator==(const Delegate& o) const noexcept {
        return static_cast<bool>(*this) == static_cast<bool>(o) && key_ == o.key_;
    }
    bool operator==(std::nullptr_t) const noexcept { return !invoke_; }

private:
    static constexpr std::size_t kInline = 3 * sizeof(void*);
    using Invoke = void (*)(const void*, Args...);

    struct HeapBase {
        std::atomic<long> refs{1};
        virtual ~HeapBase() = default;
        virtual const void* payload() const = 0;
    };
    template <class Fn>
    struct Heap final : HeapBase {
        mutable Fn fn;
        template <class F>
        explicit Heap(F&& f) : fn(std::forward<F>(f)) {}
        const void* payload() const override { return &fn; }
    };

    template <class Fn>
    static constexpr bool kFitsInline = sizeof(Fn) <= kInline && alignof(Fn) <= alignof(void*) &&
                                        std::is_trivially_copyable_v<Fn> &&
                                        std::is_trivially_destructible_v<Fn>;

    void SetFree(FreeFunction fn) {
        Store(fn);
        key_.kind = &detail::kDelegateKind<FreeFunction>;
        static_assert(sizeof(fn) <= sizeof key_.fn);
        std::memcpy(key_.fn, &fn, sizeof fn);
    }

    template <class O, class M>
    void InitMember(O* obj, M method) {
        if (!obj || !method) return;
        struct Bound {
            O* obj;
            M method;
            void operator()(Args... args) const { std::invoke(method, obj, std::forward<Args>(args)...); }
        };
        Store(Bound{obj, method});
        key_.target = obj;
        key_.kind = &detail::kDelegateKind<M>;
        static_assert(sizeof(M) <= sizeof key_.fn);
        std::memcpy(key_.fn, &method, sizeof method);
    }

    template <class F>
    void Store(F&& f) {
        using Fn = std::remove_cvref_t<F>;
        if constexpr (kFitsInline<Fn>) {
            ::new (static_cast<void*>(buf_)) Fn(std::forward<F>(f));
        } else {
            heap_ = new Heap<Fn>(std::forward<F>(f));
        }
        invoke_ = [](const void* p, Args... args) {
            (*static_cast<Fn*>(const_cast<void*>(p)))(std::forward<Args>(args)...);
        };
    }

    void Release() noexcept {
        if (heap_ && heap_->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete heap_;
        heap_ = nullptr;
        invoke_ = nullptr;
    }

    void Swap(Delegate& o) noexcept {
        std::swap(invoke_, o.invoke_);
        std::swap(heap_, o.heap_);
        std::swap(key_, o.key_);
        unsigned char tmp[kInline];
        std::memcpy(tmp, buf_, kInline);
        std::memcpy(buf_, o.buf_, kInline);
        std::memcpy(o.buf_, tmp, kInline);
    }

    Invoke invoke_ = nullptr;
    alignas(void*) mutable unsigned char buf_[kInline] = {};
    HeapBase* heap_ = nullptr;
    DelegateKey key_;
};

// Deduces the signature: MakeDelegate(this, &Panel::OnClose).
template <class C, class... P>
Delegate<void(P...)> MakeDelegate(C* obj, void (C::*method)(P...)) {
    return Delegate<void(P...)>(obj, method);
}

}  // namespace Tavix
