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
    return go->GetOrAddComponent<DestroyCanceller>()->token;
}

void CancelToken::Cancel() const {
    if (state_) state_->cancelled = true;
}

}  // namespace Engine
