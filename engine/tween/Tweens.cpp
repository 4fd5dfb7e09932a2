/*
 * Builds tween cores, hands them to TweenManager and runs the group operations over the manager's
 * list. A value tween is a getter and a setter around a ValueTweenCore; the transform forms feed
 * the same builder and then name the transform as target, which is the key the by-target
 * operations compare. Factories reach the manager through Get, while the group operations use Find
 * and answer 0 or false when it returns null. Those operations skip killed tweens and leave a
 * tween that has a parent to that parent.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Transform.h"

namespace Engine {

using detail::TweenManager;
using detail::ValueTweenCore;

// Add comes before the move because the move empties core; the other way round, the manager would
// be handed a null pointer.
Tween Tweens::Register(std::shared_ptr<detail::TweenCore> core) {
    TweenManager::Get().Add(core);
    return Tween(std::move(core));
}

namespace {
template <class T>
std::shared_ptr<detail::TweenCore> MakeValue(std::function<T()> g, std::function<void(T)> s, T end, float d) {
    auto c = std::make_shared<ValueTweenCore<T>>(std::move(g), std::move(s), end);
    // Zero, negative and NaN durations all fail the comparison and become 0: -2 is stored as 0,
    // while 0.5 stays 0.5.
    c->duration = d > 0.0f ? d : 0.0f;
    return c;
}

// Transform tweens hold the transform weakly, so a setter never writes into a destroyed one.
template <class T>
std::shared_ptr<detail::TweenCore> TransformTween(Transform* t, std::function<T(Transform&)> get, std::function<void(Transform&, T)> set, T end,
                     float duration, std::shared_ptr<detail::TweenCore> (*make)(std::function<T()>,
                                                                                std::function<void(T)>, T, float)) {
    // Both lambdas capture the Ref by value and look the transform up again at each call. Once it
    // is gone, the getter answers a default T and the setter does nothing.
    Ref<Transform> ref(t);
    return make([ref, get] { Transform* tr = ref.get(); return tr ? get(*tr) : T{}; },
                [ref, set](T v) { if (Transform* tr = ref.get()) set(*tr, v); }, end, duration);
}
}  // namespace

Tween Tweens::To(std::function<float()> g, std::function<void(float)> s, float end, float d) {
    return Register(MakeValue<float>(std::move(g), std::move(s), end, d));
}
Tween Tweens::To(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 end, float d) {
    return Register(MakeValue<Vector2>(std::move(g), std::move(s), end, d));
}
Tween Tweens::To(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 end, float d) {
    return Register(MakeValue<Vector3>(std::move(g), std::move(s), end, d));
}
Tween Tweens::To(std::function<Color()> g, std::function<void(Color)> s, Color end, float d) {
    return Register(MakeValue<Color>(std::move(g), std::move(s), end, d));
}

Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
    auto c = std::make_shared<ValueTweenCore<float>>(from, to, std::move(onUpdate));
    c->duration = duration > 0.0f ? duration : 0.0f;
    return Register(std::move(c));
}

Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    auto c = std::make_shared<detail::IntervalCore>();
    c->duration = delay > 0.0f ? delay : 0.0f;
    c->ignoreTimeScale = ignoreTimeScale;
    c->onComplete = std::move(callback);
    return Register(std::move(c));
}

namespace {
using FloatGet = float (*)(Transform&);
using FloatSet = void (*)(Transform&, float);

std::shared_ptr<detail::TweenCore> AxisTween(Transform* t, FloatGet get, FloatSet set, float end, float duration) {
    return TransformTween<float>(t, get, set, end, duration, &MakeValue<float>);
}
}  // namespace

Tween Tweens::LocalMove(Transform* t, Vector3 end, float duration) {
    auto tw = TransformTween<Vector3>(
        t, [](Transform& tr) { return tr.localPosition(); }, [](Transform& tr, Vector3 v) { tr.localPosition(v); },
        end, duration, &MakeValue<Vector3>);
    // SetTarget supplies the key that Kill and IsTweening look for; without it the tween would run
    // but could not be found through its transform.
    return Register(std::move(tw)).SetTarget(t);
}

Tween Tweens::Move(Transform* t, Vector3 end, float duration) {
    auto tw = TransformTween<Vector3>(
        t, [](Transform& tr) { return tr.position(); }, [](Transform& tr, Vector3 v) { tr.position(v); }, end,
        duration, &MakeValue<Vector3>);
    return Register(std::move(tw)).SetTarget(t);
}

// The setter reads the whole vector afresh on each write and replaces one component. If MoveX
// writes 5 while other code has put the transform at (1, 9, 3), the result is (5, 9, 3), so the
// change to y survives.
#define TAVIX_AXIS_TWEEN(NAME, GETTER, AXIS)                                                    \
    Tween Tweens::NAME(Transform* t, float end, float duration) {                               \
        auto tw = AxisTween(                                                                    \
            t, [](Transform& tr) { return tr.GETTER().AXIS; },                                  \
            [](Transform& tr, float v) {                                                        \
                Vector3 p = tr.GETTER();                                                        \
                p.AXIS = v;                                                                     \
                tr.GETTER(p);                                                                   \
            },                                                                                  \
            end, duration);                                                                     \
        return Register(std::move(tw)).SetTarget(t);                                            \
    }

TAVIX_AXIS_TWEEN(LocalMoveX, localPosition, x)
TAVIX_AXIS_TWEEN(LocalMoveY, localPosition, y)
TAVIX_AXIS_TWEEN(LocalMoveZ, localPosition, z)
TAVIX_AXIS_TWEEN(MoveX, position, x)
TAVIX_AXIS_TWEEN(MoveY, position, y)
TAVIX_AXIS_TWEEN(MoveZ, position, z)
#undef TAVIX_AXIS_TWEEN

Tween Tweens::Scale(Transform* t, float end, float duration) {
    // The tween covers all three axes, so an uneven scale such as (1, 2, 4) with end 3 starts
    // uneven and finishes at (3, 3, 3).
    auto tw = TransformTween<Vector3>(
        t, [](Transform& tr) { return tr.localScale(); }, [](Transform& tr, Vector3 v) { tr.localScale(v); },
        Vector3{end, end, end}, duration, &MakeValue<Vector3>);
    return Register(std::move(tw)).SetTarget(t);
}

Sequence Tweens::NewSequence() {
    auto c = std::make_shared<detail::SequenceCore>();
    TweenManager::Get().Add(c);
    return Sequence(std::move(c));
}

int Tweens::KillTarget(const void* key, bool complete) {
    auto* m = TweenManager::Find();
    // Refusing a null key keeps it from matching tweens whose targetId is null.
    if (!m || !key) return 0;
    int n = 0;
    // Copy: completion callbacks may start new tweens.
    auto list = m->active();
    // The killed flag is read as each tween is reached, so one already killed by an earlier
    // callback is neither killed again nor counted. Tweens those callbacks start are not in the
    // copy and survive.
    for (auto& t : list)
        if (!t->killed && !t->parent && t->targetId == key) {
            t->Kill(complete);
            ++n;
        }
    return n;
}

// Narrower than KillTarget: a paused or completed tween gives false here, though KillTarget would
// still reach it.
bool Tweens::IsTweeningTarget(const void* key) {
    auto* m = TweenManager::Find();
    if (!m || !key) return false;
    for (auto& t : m->active())
        if (!t->killed && !t->parent && !t->completed && t->playing && t->targetId == key && !t->TargetGone())
            return true;
    return false;
}

int Tweens::KillAll(bool complete) {
    auto* m = TweenManager::Find();
    if (!m) return 0;
    int n = 0;
    // Copied as in KillTarget, so that callbacks run by Kill may add tweens without upsetting this
    // loop.
    auto list = m->active();
    for (auto& t : list)
        if (!t->killed && !t->parent) {
            t->Kill(complete);
            ++n;
        }
    return n;
}

int Tweens::PauseAll() {
    auto* m = TweenManager::Find();
    if (!m) return 0;
    int n = 0;
    // Only a flag changes and no callback runs, so the live list is walked without a copy. With
    // five tweens running and two already paused, the result is 5.
    for (auto& t : m->active())
        if (!t->killed && !t->parent && t->playing) {
            t->playing = false;
            ++n;
        }
    return n;
}

int Tweens::PlayAll() {
    auto* m = TweenManager::Find();
    if (!m) return 0;
    int n = 0;
    // Tweens paused one by one are resumed too, since nothing here records how a tween came to be
    // paused.
    for (auto& t : m->active())
        if (!t->killed && !t->parent && !t->playing && !t->completed) {
            t->playing = true;
            ++n;
        }
    return n;
}

int Tweens::TotalActive() {
    auto* m = TweenManager::Find();
    if (!m) return 0;
    int n = 0;
    for (auto& t : m->active())
        if (!t->killed && !t->parent && !t->completed && !t->TargetGone()) ++n;
    return n;
}

int Tweens::TotalPlaying() {
    auto* m = TweenManager::Find();
    if (!m) return 0;
    int n = 0;
    // TotalActive less the paused tweens: five active with two paused gives 3.
    for (auto& t : m->active())
        if (!t->killed && !t->parent && !t->completed && t->playing && !t->TargetGone()) ++n;
    return n;
}

}  // namespace Engine
