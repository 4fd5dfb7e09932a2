#pragma once
#include <functional>
#include <memory>

#include "engine/input/CallbackList.h"
#include "engine/input/Gesture.h"
#include "engine/input/PointerEvent.h"

namespace Engine {

class Object;

// Unsubscribes when it goes out of scope; safe to outlive the recogniser.
class GestureSubscription {
public:
    GestureSubscription() = default;
    GestureSubscription(GestureSubscription&& o) noexcept { *this = std::move(o); }
    GestureSubscription& operator=(GestureSubscription&& o) noexcept;
    ~GestureSubscription() { Reset(); }
    void Reset();

private:
    friend class GestureRecognizer;
    struct Registry;
    std::weak_ptr<Registry> registry_;
    int id_ = 0;
};

// Turns one pointer stream into gestures of a single touch: the first finger (or the left
// mouse button) that goes down is followed until it is lifted; other pointers are ignored
// meanwhile. Feed it with OnPointer as events arrive and call Update once a frame.
class GestureRecognizer {
public:
    using Handler = std::function<void(const Gesture&)>;

    GestureRecognizer();
    ~GestureRecognizer();
    GestureRecognizer(const GestureRecognizer&) = delete;
    GestureRecognizer& operator=(const GestureRecognizer&) = delete;

    GestureSettings settings;

    int Subscribe(GestureType type, Handler handler);
    // Also ends by itself once the owner is destroyed, so the handler never runs on a dead object.
    int Subscribe(GestureType type, Object& owner, Handler handler);
    void Unsubscribe(int id);
    [[nodiscard]] GestureSubscription Listen(GestureType type, Handler handler);

    // now: unscaled seconds of the engine clock.
    void OnPointer(const PointerEvent& e, double now);
    // Reports TouchDown for the held touch.
    void Update(double now);
    // Forgets the touch and the last tap without reporting anything.
    void Reset();

    bool touching() const { return active_; }

    // Direction class of a movement given with y upward; shorter than minLength is None.
    static SwipeDirection Classify(Vector2 move, float minLength, float axisTolerance, float diagonalTolerance);
    SwipeDirection Classify(Vector2 move) const;

private:
    Gesture Make(GestureType type, double now) const;
    // Ends the followed touch with a cancelled TouchUp.
    void Cancel(double now);
    void Emit(const Gesture& g);
    bool Tracks(const PointerEvent& e) const;

    std::shared_ptr<GestureSubscription::Registry> registry_;
    bool active_ = false;
    PointerEvent::Source source_ = PointerEvent::Source::Touch;
    int pointer_ = 0;
    Vector2 start_, position_, reported_;
    double startTime_ = 0.0;
    float maxDistance_ = 0.0f;
    bool hasLastTap_ = false;
    double lastTapTime_ = 0.0;
    Vector2 lastTapPos_;
};

}  // namespace Engine
