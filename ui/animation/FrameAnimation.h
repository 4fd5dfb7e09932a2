#pragma once
#include <algorithm>
#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "runtime/signals/Multicast.h"

namespace Tavix {

// Frame timing shared by the world and widget sprite animations: a list of frames shown at a
// fixed rate or for each frame's own duration, once or in a loop. The derived class says whether
// it has a target and how a frame is shown.
template <class Info>
class FrameAnimation : public Engine::Component {
public:
    int fps = 30;
    bool useFrameDuration = false;
    float speed = 1.0f;  // divides every frame time
    bool useLoop = true;
    bool playOnAwake = true;
    std::vector<Info> frames;
    // Raised each time the animation passes its last frame.
    Multicast<> onComplete;

    // Decided once, when the component is created.
    bool hasSprite = false;     // a target and at least one frame
    bool hasAnimation = false;  // a target, fps > 0 and at least two frames
    float frameTime = 0.0f;     // seconds the current frame stays
    float deltaTime = 0.0f;     // time gathered since the current frame was shown
    int idx = 0;                // current frame

    int totalFrames() const { return static_cast<int>(frames.size()); }
    int framesPerSecond() const { return fps; }
    void framesPerSecond(int v) {
        fps = v;
        frameTime = Rate(1.0f);
    }
    float animationSpeed() const { return speed; }
    void animationSpeed(float v) {
        speed = v;
        frameTime = Rate(1.0f);
        if (useFrameDuration && InRange(idx)) frameTime = Duration(idx);
    }
    bool loop() const { return useLoop; }
    void loop(bool on) { useLoop = on; }
    bool ready() const { return ready_; }
    bool isPlaying() const { return playing_; }

    void Play() {
        Reset();
        playing_ = true;
    }
    void Stop() { playing_ = false; }
    void Pause() { playing_ = false; }
    void Resume() { playing_ = true; }
    void Reset() {
        if (hasSprite) {
            ShowAt(0);
            if (useFrameDuration && InRange(0)) frameTime = Duration(0);
        }
        deltaTime = 0.0f;
        idx = 0;
        playing_ = false;
    }
    // Throws std::out_of_range for a frame outside the list.
    void GotoAndStop(int frame) {
        if (!InRange(frame)) throw std::out_of_range("Sprite animation frame out of range");
        if (hasSprite) ShowAt(frame);
        deltaTime = 0.0f;
        idx = frame;
        playing_ = false;
    }
    void Show() { gameObject()->SetActive(true); }
    void Hide() { gameObject()->SetActive(false); }

    void Awake() override {
        bool target = hasTarget();
        hasSprite = target && !frames.empty();
        hasAnimation = target && fps > 0 && frames.size() >= 2;
        frameTime = Rate(1.0f);
        if (hasAnimation && useFrameDuration) frameTime = Duration(0);
        if (playOnAwake)
            Play();
        else
            playing_ = false;
        ready_ = true;
    }

    void Update() override { Advance(Engine::Time::deltaTime()); }

protected:
    virtual bool hasTarget() const = 0;
    // Shows a frame of the list (the index is within it).
    virtual void ShowFrame(int index) = 0;
    // Shows nothing (the list is empty).
    virtual void ClearFrame() = 0;

    // Gathers a frame's time and moves on by as many frames as it covers.
    void Advance(float dt) {
        if (!hasAnimation || !playing_ || frames.empty()) return;
        Engine::World::Get().KeepAwake();  // frames change on a timer the screen cannot see
        deltaTime += dt;
        // Frames that take no time are passed at once, but never more than one pass over the
        // list per call: a list of such frames would otherwise never end the loop.
        int freeSteps = 0;
        while (frameTime < deltaTime) {
            float before = deltaTime;
            deltaTime -= frameTime;
            if (!(deltaTime < before) && ++freeSteps > totalFrames()) {
                deltaTime = 0.0f;
                break;
            }
            idx += 1;
            if (idx >= totalFrames()) {
                idx = 0;
                // A run that stopped at its end goes on counting the frames this call passes, but
                // it has completed once: only the pass that stopped it raises the completion.
                const bool wasPlaying = playing_;
                playing_ = useLoop && wasPlaying;
                if (wasPlaying) onComplete.Dispatch();
                // A listener may have ended, emptied or restarted the animation.
                if (!hasAnimation || frames.empty()) return;
            }
            if (useFrameDuration && InRange(idx)) frameTime = Duration(idx);
            if (playing_) ShowAt(idx);
        }
    }

    void MarkDisposed() {
        ready_ = false;
        hasAnimation = false;
        onComplete.Clear();
    }

private:
    bool InRange(int i) const { return i >= 0 && i < totalFrames(); }
    void ShowAt(int i) {
        if (InRange(i))
            ShowFrame(i);
        else
            ClearFrame();
    }
    // seconds / speed; a zero speed holds the frame for ever.
    float Rate(float seconds) const {
        if (speed == 0.0f) return std::numeric_limits<float>::infinity();
        float f = fps > 0 ? seconds / static_cast<float>(fps) : std::numeric_limits<float>::infinity();
        return f / speed;
    }
    float Duration(int i) const {
        if (speed == 0.0f) return std::numeric_limits<float>::infinity();
        return frames[static_cast<size_t>(i)].duration / speed;
    }

    bool ready_ = false;
    bool playing_ = false;
};

}  // namespace Tavix
