#include "engine/input/GestureRecognizer.h"

#include <array>
#include <cmath>
#include <unordered_map>

#include "engine/core/Object.h"

namespace Engine {

const char* SwipeDirectionName(SwipeDirection d) {
    switch (d) {
        case SwipeDirection::None: return "None";
        case SwipeDirection::Left: return "Left";
        case SwipeDirection::Right: return "Right";
        case SwipeDirection::Up: return "Up";
        case SwipeDirection::Down: return "Down";
        case SwipeDirection::UpLeft: return "UpLeft";
        case SwipeDirection::UpRight: return "UpRight";
        case SwipeDirection::DownLeft: return "DownLeft";
        case SwipeDirection::DownRight: return "DownRight";
        case SwipeDirection::Other: return "Other";
    }
    return "?";
}

struct GestureSubscription::Registry {
    std::array<CallbackList<const Gesture&>, 5> lists;
    std::unordered_map<int, GestureType> types;
    int next = 1;
    std::unordered_map<int, int> listIds;  // our id -> id inside its list

    int Add(GestureType t, GestureRecognizer::Handler h) {
        int id = next++;
        types[id] = t;
        listIds[id] = lists[static_cast<size_t>(t)].Add(std::move(h));
        return id;
    }
    void Remove(int id) {
        auto t = types.find(id);
        if (t == types.end()) return;
        lists[static_cast<size_t>(t->second)].Remove(listIds[id]);
        listIds.erase(id);
        types.erase(t);
    }
};

GestureSubscription& GestureSubscription::operator=(GestureSubscription&& o) noexcept {
    if (this != &o) {
        Reset();
        registry_ = std::move(o.registry_);
        id_ = o.id_;
        o.id_ = 0;
        o.registry_.reset();
    }
    return *this;
}

void GestureSubscription::Reset() {
    if (auto r = registry_.lock(); r && id_) r->Remove(id_);
    registry_.reset();
    id_ = 0;
}

GestureRecognizer::GestureRecognizer() : registry_(std::make_shared<GestureSubscription::Registry>()) {}
GestureRecognizer::~GestureRecognizer() = default;

int GestureRecognizer::Subscribe(GestureType type, Handler handler) {
    return registry_->Add(type, std::move(handler));
}

int GestureRecognizer::Subscribe(GestureType type, Object& owner, Handler handler) {
    std::weak_ptr<Object> weak = owner.shared_from_this();
    std::weak_ptr<GestureSubscription::Registry> reg = registry_;
    auto id = std::make_shared<int>(0);
    *id = registry_->Add(type, [weak, reg, id, handler = std::move(handler)](const Gesture& g) {
        auto o = weak.lock();
        if (!o || o->isDestroyed()) {
            if (auto r = reg.lock()) r->Remove(*id);
            return;
        }
        handler(g);
    });
    return *id;
}

void GestureRecognizer::Unsubscribe(int id) { registry_->Remove(id); }

GestureSubscription GestureRecognizer::Listen(GestureType type, Handler handler) {
    GestureSubscription s;
    s.registry_ = registry_;
    s.id_ = Subscribe(type, std::move(handler));
    return s;
}

void GestureRecognizer::Emit(const Gesture& g) {
    auto keep = registry_;  // a handler may destroy the recogniser's owner
    keep->lists[static_cast<size_t>(g.type)].Invoke(g);
}

SwipeDirection GestureRecognizer::Classify(Vector2 move, float minLength, float axisTolerance,
                                           float diagonalTolerance) {
    float len = move.magnitude();
    if (!(len >= minLength) || len <= 0.0f) return SwipeDirection::None;
    float deg = std::atan2(move.y, move.x) * 57.29577951308232f;  // -180..180, 0 = right, 90 = up
    if (deg < 0) deg += 360.0f;
    // Offset from the nearest axis: 0 on an axis, 45 on a diagonal.
    float fromAxis = std::fmod(deg, 90.0f);
    if (fromAxis > 45.0f) fromAxis = 90.0f - fromAxis;
    if (fromAxis <= axisTolerance && fromAxis < 45.0f - diagonalTolerance) {
        int axis = static_cast<int>(std::lround(deg / 90.0f)) % 4;
        static constexpr SwipeDirection kAxes[4] = {SwipeDirection::Right, SwipeDirection::Up, SwipeDirection::Left,
                                                    SwipeDirection::Down};
        return kAxes[axis];
    }
    if (fromAxis >= 45.0f - diagonalTolerance) {
        bool right = move.x > 0, up = move.y > 0;
        if (up) return right ? SwipeDirection::UpRight : SwipeDirection::UpLeft;
        return right ? SwipeDirection::DownRight : SwipeDirection::DownLeft;
    }
    return SwipeDirection::Other;
}

SwipeDirection GestureRecognizer::Classify(Vector2 move) const {
    return Classify(move, settings.tapSlop, settings.axisTolerance, settings.diagonalTolerance);
}

Gesture GestureRecognizer::Make(GestureType type, double now) const {
    Gesture g;
    g.type = type;
    g.fingerIndex = source_ == PointerEvent::Source::Mouse ? -1 : pointer_;
    g.position = position_;
    g.startPosition = start_;
    g.deltaPosition = position_ - reported_;
    Vector2 move = position_ - start_;
    g.swipe = Classify(move);
    g.swipeLength = move.magnitude();
    g.actionTime = static_cast<float>(now - startTime_);
    return g;
}

bool GestureRecognizer::Tracks(const PointerEvent& e) const {
    if (!active_ || e.source != source_) return false;
    // Mouse moves carry no button; the tracked mouse touch is always the left button.
    return e.source == PointerEvent::Source::Mouse ? (e.type == PointerEvent::Type::Move || e.id == 0)
                                                   : e.id == pointer_;
}

void GestureRecognizer::OnPointer(const PointerEvent& e, double now) {
    switch (e.type) {
        case PointerEvent::Type::Down: {
            if (e.source == PointerEvent::Source::Mouse && e.id != 0) return;  // left button only
            if (active_) {
                // Another pointer while one is followed is ignored; the followed one going down
                // again was released where the window could not see it: that touch ends as
                // taken away, and this press starts the next.
                if (e.source != source_ || (e.source == PointerEvent::Source::Touch && e.id != pointer_)) return;
                Cancel(now);
            }
            active_ = true;
            source_ = e.source;
            pointer_ = e.id;
            start_ = position_ = reported_ = e.position;
            startTime_ = now;
            maxDistance_ = 0.0f;
            Emit(Make(GestureType::TouchStart, now));
            return;
        }
        case PointerEvent::Type::Move: {
            if (!Tracks(e)) return;
            position_ = e.position;
            maxDistance_ = std::max(maxDistance_, (position_ - start_).magnitude());
            return;
        }
        case PointerEvent::Type::Up: {
            if (!Tracks(e)) return;
            position_ = e.position;
            maxDistance_ = std::max(maxDistance_, (position_ - start_).magnitude());
            if (e.cancelled) {
                Cancel(now);
                return;
            }
            // Movement that arrived in the release's own frame is reported before the release,
            // as every earlier movement was, so a quick flick reads like a slow one.
            if (position_ != reported_) {
                Gesture last = Make(GestureType::TouchDown, now);
                reported_ = position_;
                Emit(last);
                if (!active_) return;
            }
            Gesture up = Make(GestureType::TouchUp, now);
            active_ = false;
            Emit(up);
            bool tap = maxDistance_ <= settings.tapSlop && now - startTime_ <= settings.tapMaxTime;
            if (!tap) return;
            Gesture g = up;
            bool twice = hasLastTap_ && startTime_ - lastTapTime_ <= settings.doubleTapTime &&
                         (position_ - lastTapPos_).magnitude() <= settings.doubleTapSlop;
            if (twice) {
                hasLastTap_ = false;  // a third tap starts over
                g.type = GestureType::DoubleTap;
            } else {
                hasLastTap_ = true;
                lastTapTime_ = now;
                lastTapPos_ = position_;
                g.type = GestureType::SimpleTap;
            }
            Emit(g);
            return;
        }
        case PointerEvent::Type::Scroll: return;
    }
}

void GestureRecognizer::Cancel(double now) {
    Gesture up = Make(GestureType::TouchUp, now);
    up.cancelled = true;
    up.swipe = SwipeDirection::None;
    active_ = false;
    Emit(up);
}

void GestureRecognizer::Update(double now) {
    if (!active_) return;
    Gesture g = Make(GestureType::TouchDown, now);
    reported_ = position_;
    Emit(g);
}

void GestureRecognizer::Reset() {
    active_ = false;
    hasLastTap_ = false;
}

}  // namespace Engine
