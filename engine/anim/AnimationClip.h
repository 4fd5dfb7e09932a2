#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Message.h"
#include "engine/core/Resources.h"
#include "engine/tween/AnimationCurve.h"

namespace Engine {

// What a clip does when its time passes its length. Default defers to the animation component.
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

// A call made when a clip's time passes `time`: the operation `functionName` on the components of
// the animated object, with an optional argument.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    MessageArg parameter;
};

// Property names a clip can animate. Transform and active state are built in; the others are
// written through setters installed with AnimationBindings (widget alpha and colour, sprite name).
struct ClipProperty final {
    ClipProperty() = delete;
    static constexpr const char* PositionX = "position.x";
    static constexpr const char* PositionY = "position.y";
    static constexpr const char* PositionZ = "position.z";
    static constexpr const char* ScaleX = "scale.x";
    static constexpr const char* ScaleY = "scale.y";
    static constexpr const char* ScaleZ = "scale.z";
    static constexpr const char* RotationX = "rotation.x";  // local Euler angles, degrees
    static constexpr const char* RotationY = "rotation.y";
    static constexpr const char* RotationZ = "rotation.z";
    static constexpr const char* Active = "active";  // active when the value is 0.5 or more
    static constexpr const char* Alpha = "alpha";
    static constexpr const char* ColorR = "color.r";
    static constexpr const char* ColorG = "color.g";
    static constexpr const char* ColorB = "color.b";
    static constexpr const char* ColorA = "color.a";
    static constexpr const char* SpriteName = "spriteName";  // a text track
};

// A float property of the object at `path` (names joined by '/', empty for the animated object).
struct ClipCurve {
    std::string path;
    std::string property;
    AnimationCurve curve;
    int builtIn = -1;  // resolved once from the property name
};

// A text property (sprite name): each key holds from its time until the next key.
struct ClipTextKey {
    float time = 0.0f;
    std::string value;
};
struct ClipTextCurve {
    std::string path;
    std::string property;
    std::vector<ClipTextKey> keys;  // ordered by time
};

// Keyframed tracks on an object and its children, with timed events. Clips are shared assets:
// their events belong to the clip, so every animation that plays the clip sees the same events.
class AnimationClip : public Asset {
public:
    explicit AnimationClip(std::string name = "clip") : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void name(const std::string& n) { name_ = n; }
    // Length in seconds: set explicitly, or the time of the last key of any track.
    float length() const { return length_; }
    void length(float seconds) { length_ = seconds > 0.0f ? seconds : 0.0f; lengthSet_ = true; }
    WrapMode wrapMode = WrapMode::Default;

    void SetCurve(const std::string& path, const std::string& property, AnimationCurve curve);
    void SetTextCurve(const std::string& path, const std::string& property, std::vector<ClipTextKey> keys);
    void ClearCurves();
    const std::vector<ClipCurve>& curves() const { return curves_; }
    const std::vector<ClipTextCurve>& textCurves() const { return textCurves_; }

    void AddEvent(AnimationEvent e);
    void AddEvent(float time, const std::string& functionName, MessageArg arg = {}) {
        AddEvent(AnimationEvent{time, functionName, std::move(arg)});
    }
    // Removes every event of the clip.
    void ClearEvents() { events_.clear(); }
    // Removes the events that call `functionName`, keeping the others in order.
    void RemoveEvents(const std::string& functionName);
    void events(std::vector<AnimationEvent> list);
    const std::vector<AnimationEvent>& events() const { return events_; }

private:
    void Grow(float t);
    std::string name_;
    float length_ = 0.0f;
    bool lengthSet_ = false;
    std::vector<ClipCurve> curves_;
    std::vector<ClipTextCurve> textCurves_;
    std::vector<AnimationEvent> events_;  // ordered by time, insertion order among equals
};

}  // namespace Engine
