#pragma once
#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"

namespace Engine {

class Transform;

// Makes and controls the tweens of the current world. Tweens start at once, run in scaled time
// unless told otherwise, are advanced in the world's tween phase, and end themselves when complete.
// Widget toolkit tweeners are separate and are not affected by the operations on all tweens.
class Tweens final {
public:
    Tweens() = delete;

    // A value read through the getter when the tween starts, moved to end and written through the setter.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
    // A float that exists only in the tween, from a start to an end value, handed to onUpdate each step.
    static Tween Float(float from, float to, float duration, std::function<void(float)> onUpdate);
    // Calls the callback once after the delay; with ignoreTimeScale the delay is real time.
    static Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = false);

    // Transform moves; the transform is the target. Axis forms move that axis only and leave the
    // others free for other code to change while they run.
    static Tween LocalMove(Transform* t, Vector3 end, float duration);
    static Tween LocalMoveX(Transform* t, float end, float duration);
    static Tween LocalMoveY(Transform* t, float end, float duration);
    static Tween LocalMoveZ(Transform* t, float end, float duration);
    static Tween Move(Transform* t, Vector3 end, float duration);
    static Tween MoveX(Transform* t, float end, float duration);
    static Tween MoveY(Transform* t, float end, float duration);
    static Tween MoveZ(Transform* t, float end, float duration);
    // Uniform local scale.
    static Tween Scale(Transform* t, float end, float duration);

    // Shakes the local position around where it is when the shake starts and ends exactly there.
    // strength: greatest offset per axis; vibrato: direction changes per second; randomness: how far
    // (0 to 180 degrees) each change may turn from the opposite of the last; snapping: whole units;
    // fadeOut: offsets shrink to nothing over the duration.
    static Tween ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90.0f, bool snapping = false, bool fadeOut = true);

    static Sequence NewSequence();

    // Operations by target; each returns how many tweens it reached.
    template <class T>
    static int Kill(const T* target, bool complete = false) {
        return KillTarget(detail::TargetKey(target), complete);
    }
    template <class T>
    static bool IsTweening(const T* target) {
        return IsTweeningTarget(detail::TargetKey(target));
    }
    static int KillAll(bool complete = false);
    static int PauseAll();
    static int PlayAll();
    // Free-standing tweens that have not ended (playing or paused).
    static int TotalActive();
    static int TotalPlaying();

private:
    static Tween Register(std::shared_ptr<detail::TweenCore> core);
    static int KillTarget(const void* key, bool complete);
    static bool IsTweeningTarget(const void* key);
};

}  // namespace Engine
