/*
 * Makes cancel tokens whose copies share one state, so a Cancel through one copy shows in the
 * rest. An object's token sits on a component added to that object, so repeated calls for it share
 * one state too.
 */
#include "engine/tasks/CancelToken.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Engine {
namespace {

// Fires the object's token when the object is destroyed.
class DestroyCanceller : public Component {
public:
    CancelToken token = CancelToken::Make();
    void OnDestroy() override { token.Cancel(); }
};

}  // namespace

CancelToken CancelToken::Make() {
    CancelToken t;
    t.state_ = std::make_shared<State>();
    return t;
}

CancelToken CancelToken::OnDestroy(GameObject* go) {
    if (!go || go->isDestroyed()) {
        CancelToken t = Make();
        t.Cancel();
        return t;
    }
    CancelToken t = go->GetOrAddComponent<DestroyCanceller>()->token;
    // Binds on the first call for the object; the owner is held weakly, so a token does not keep
    // it alive.
    if (!t.state_->bound) {
        t.state_->bound = true;
        t.state_->owner = go->shared_from_this();
    }
    return t;
}

bool CancelToken::cancelled() const {
    if (!state_) return false;
    if (state_->cancelled) return true;
    if (!state_->bound) return false;
    auto o = state_->owner.lock();
    return !o || o->isDestroyed();
}

void CancelToken::Cancel() const {
    if (state_) state_->cancelled = true;
}

}  // namespace Engine
