#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class GameObject;
class Object;

// A cancellation flag shared between its source and the tasks that watch it.
class CancelToken {
public:
    CancelToken() = default;  // never cancelled
    static CancelToken Make();
    // A token cancelled when the object is destroyed (or already is, when it is gone).
    static CancelToken OnDestroy(GameObject* go);

    bool cancelled() const;
    bool canBeCancelled() const { return static_cast<bool>(state_); }
    void Cancel() const;

private:
    struct State {
        bool cancelled = false;
        // Set for tokens bound to an object: an object that never woke runs no destroy hook,
        // so the token also reads cancelled once the object is destroyed or gone.
        bool bound = false;
        std::weak_ptr<Object> owner;
    };
    std::shared_ptr<State> state_;
};

}  // namespace Engine
