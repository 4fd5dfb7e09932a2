#pragma once
#include "runtime/timers/TimerBase.h"

namespace Tavix {

// Shared first half of the countdown timers: nothing counts while over or paused, and nothing
// fires until the elapsed time is strictly greater than the delay.
class CountdownTimer : public TimerBase {
public:
    using TimerBase::TimerBase;

protected:
    // Counts deltaTime toward the delay; true once past it.
    bool PassDelay(float deltaTime) {
        if (isOver() || isPause()) return false;
        delayTimer += deltaTime;
        return delayTimer > delay;
    }
    bool Counting() const { return !isOver() && !isPause(); }
    void ResetBase() {
        delayTimer = 0;
        isOver(false);
        isPause(false);
    }
};

// Fires once, on the first advance past the delay.
class OnceTimer : public CountdownTimer {
public:
    explicit OnceTimer(float delay) : CountdownTimer(delay) {}
    void Reset() override { ResetBase(); }
    bool Advance(float deltaTime) override {
        if (!PassDelay(deltaTime)) return false;
        Kill();
        return true;
    }
};

// Fires on every advance past the delay until killed.
class ForeverTimer : public CountdownTimer {
public:
    explicit ForeverTimer(float delay) : CountdownTimer(delay) {}
    void Reset() override { ResetBase(); }
    bool Advance(float deltaTime) override { return PassDelay(deltaTime); }
};

// Past the delay, fires each time more than repeat seconds have gathered (the excess is dropped).
class RepeatTimer : public CountdownTimer {
public:
    RepeatTimer(float delay, float repeat) : CountdownTimer(delay), repeat(repeat) {}
    void Reset() override {
        ResetBase();
        repeatTimer = 0;
    }
    bool Advance(float deltaTime) override {
        if (!PassDelay(deltaTime)) return false;
        repeatTimer += deltaTime;
        if (repeatTimer > repeat) {
            repeatTimer = 0;
            return true;
        }
        return false;
    }

    float repeat;
    float repeatTimer = 0;
};

// Past the delay, true on every advance within the duration; over on the first beyond it.
class DurationTimer : public CountdownTimer {
public:
    DurationTimer(float delay, float duration) : CountdownTimer(delay), duration(duration) {}
    void Reset() override {
        ResetBase();
        durationTimer = 0;
    }
    bool Advance(float deltaTime) override {
        if (!PassDelay(deltaTime)) return false;
        durationTimer += deltaTime;
        if (durationTimer > duration) {
            Kill();
            return false;
        }
        return true;
    }

    float duration;
    float durationTimer = 0;
};

}  // namespace Tavix
