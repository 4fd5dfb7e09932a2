#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

// Base of everything the world owns: scene objects, components and assets.
// Identity is a stable id that is never reused within a process.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t instanceId() const { return id_; }
    // True once the object has been torn down (after a deferred destroy ran, or an immediate one).
    bool isDestroyed() const { return destroyed_; }

protected:
    void markDestroyed() { destroyed_ = true; }

private:
    uint64_t id_;
    bool destroyed_ = false;
};

// Weak handle to an object owned elsewhere; reads empty once the object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {
        if (p) ptr_ = std::static_pointer_cast<T>(static_cast<Object*>(p)->shared_from_this());
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}

    T* get() const {
        auto s = ptr_.lock();
        if (!s || static_cast<const Object*>(s.get())->isDestroyed()) return nullptr;
        return s.get();
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { ptr_.reset(); }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    std::weak_ptr<T> ptr_;
};

}  // namespace Engine
