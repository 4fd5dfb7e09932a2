#pragma once
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Tavix {

// Shared wait objects for routines (they hold no per-routine state, so yielding them
// allocates nothing) and polled waits that end on a condition.
struct WaitUtil final {
    WaitUtil() = delete;

    static const Engine::EndOfFrame& waitForEndOfFrame();
    static const Engine::WaitSeconds& waitForMilliseconds50();
    static const Engine::WaitSeconds& waitForMilliseconds100();
    static const Engine::WaitSeconds& waitForMilliseconds500();
    static const Engine::WaitRealSeconds& waitForMilliseconds50RT();
    static const Engine::WaitRealSeconds& waitForMilliseconds100RT();
    static const Engine::WaitRealSeconds& waitForMilliseconds500RT();

    // A wait asked once per frame; the routine resumes in the first frame it answers false.
    // Yield it with co_await; it must outlive the wait (a local of the routine does).
    class CustomWait {
    public:
        virtual ~CustomWait() = default;
        virtual bool keepWaiting() = 0;
        operator Engine::WaitWhile() {  // NOLINT: lets a routine co_await the wait directly
            return Engine::WaitWhile([this] { return keepWaiting(); });
        }
    };

    class WaitForNull : public CustomWait {
    public:
        explicit WaitForNull(Engine::GameObject* t) : target(t) {}
        bool keepWaiting() override { return static_cast<bool>(target); }
        Engine::Ref<Engine::GameObject> target;
    };

    class WaitForNotNull : public CustomWait {
    public:
        explicit WaitForNotNull(Engine::GameObject* t) : target(t) {}
        bool keepWaiting() override { return !target; }
        Engine::Ref<Engine::GameObject> target;
    };

    // Until the layer leaves the state it showed when the wait was made, or one pass of that
    // state has finished. An animator that is destroyed meanwhile ends the wait.
    class WaitForAnimator : public CustomWait {
    public:
        WaitForAnimator(Engine::Animator* a, int layer)
            : animator(a), lastStateHash(a ? a->GetCurrentAnimatorStateInfo(layer).fullPathHash : 0), layerNo(layer) {}
        bool keepWaiting() override {
            if (!animator) return false;
            const Engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(layerNo);
            return info.fullPathHash == lastStateHash && info.normalizedTime < 1.0f;
        }
        Engine::Ref<Engine::Animator> animator;
        int lastStateHash;
        int layerNo;
    };

    class WaitForFunc : public CustomWait {
    public:
        explicit WaitForFunc(std::function<bool()> f) : keepWaitingFunc(std::move(f)) {}
        bool keepWaiting() override { return keepWaitingFunc(); }
        std::function<bool()> keepWaitingFunc;
    };

    // The getters are called afresh every frame, in argument order.
    template <typename... Args>
    class WaitForFuncOf : public CustomWait {
    public:
        WaitForFuncOf(std::function<bool(Args...)> f, std::function<Args()>... getters)
            : keepWaitingFunc(std::move(f)), getters_(std::move(getters)...) {}
        bool keepWaiting() override {
            return std::apply([this](auto&... g) { return Call(g...); }, getters_);
        }
        std::function<bool(Args...)> keepWaitingFunc;

    private:
        template <typename... G>
        bool Call(G&... g) {
            // Braced initialisation fixes the order of the getter calls.
            std::tuple<Args...> values{g()...};
            return std::apply(keepWaitingFunc, values);
        }
        std::tuple<std::function<Args()>...> getters_;
    };

    // Calls handle with the progress 0 to 1 each frame, a last time with 1 in the frame the
    // wait ends. A duration of 0 ends in the first frame with the progress 1.
    class ExecuteForSeconds : public CustomWait {
    public:
        ExecuteForSeconds(float d, std::function<void(float)> h) : handle(std::move(h)), duration(d) {}
        bool keepWaiting() override;
        void Reset() { elapsed = 0; }
        void Reset(float d) { duration = d, elapsed = 0; }
        void Reset(std::function<void(float)> h) { handle = std::move(h), elapsed = 0; }
        void Reset(float d, std::function<void(float)> h) { duration = d, handle = std::move(h), elapsed = 0; }

        std::function<void(float)> handle;
        float elapsed = 0;
        float duration = 0;
    };
};

}  // namespace Tavix
