#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class GameObject;

// A cancellation flag shared between its source and the tasks that watch it.
class CancelToken {
public:
    CancelToken() = default;  // never cancelled
    static CancelToken Make();
    // A token cancelled when the object is destroyed (or already is, when it is gone).
    static CancelToken OnDestroy(GameObject* go);

    bool cancelled() const { return state_ && state_->cancelled; }
    bool canBeCancelled() const { return static_cast<bool>(state_); }
    void Cancel() const;

private:
    struct State {
        bool cancelled = false;
    };
    std::shared_ptr<State> state_;
};

}  // namespace Engine
