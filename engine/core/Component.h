#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Message.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Engine {

class GameObject;
class Transform;

// Base of every component. Lifecycle hooks run in this order: Awake (inside AddComponent when
// the object is active, else at its first activation), OnEnable, Start (before the first Update),
// Update / LateUpdate / FixedUpdate each frame, OnDisable, OnDestroy.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;

    // Own enabled flag. A component runs when it is enabled and its object is active in hierarchy.
    bool enabled() const { return enabled_; }
    void enabled(bool on);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* AddComponent();

    // Routines: the first step runs inside this call. Stopped when the object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine r);
    RoutineHandle StartRoutine(const std::string& name, Routine r);
    void StopRoutine(const RoutineHandle& h);
    void StopRoutine(const std::string& name);
    void StopAllRoutines();

    // Registers a handler for messages sent by name to this component's object.
    void OnMessage(const std::string& name, std::function<void(const MessageArg&)> fn);
    bool HandleMessage(const std::string& name, const MessageArg& arg);

    // Hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The defaults note that they do nothing, so the frame passes leave the component out.
    virtual void Update() { idlePasses_ |= kIdleUpdate; }
    virtual void LateUpdate() { idlePasses_ |= kIdleLateUpdate; }
    virtual void FixedUpdate() { idlePasses_ |= kIdleFixedUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Whether what it draws moves with its object's transform without any state of its own
    // showing the move (UI rectangles, cameras): a frame that sees its transform (or an
    // ancestor's) set cannot be drawn from the last one's calls.
    virtual bool LookFollowsTransform() const { return false; }

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    static constexpr uint8_t kIdleUpdate = 1, kIdleLateUpdate = 2, kIdleFixedUpdate = 4;
    uint8_t idlePasses_ = 0;  // the passes whose default ran: nothing to call there again
    std::vector<std::pair<std::string, std::function<void(const MessageArg&)>>> messages_;
};

}  // namespace Engine

#include "engine/core/GameObject.h"

namespace Engine {
template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::AddComponent() {
    return gameObject_ ? gameObject_->AddComponent<T>() : nullptr;
}
}  // namespace Engine
