#pragma once

namespace Tavix {

// Base of the countdown timers: plain objects that their owner advances by hand.
class TimerBase {
public:
    explicit TimerBase(float delay) : delay(delay) {}
    virtual ~TimerBase() = default;

    bool isOver() const { return isOver_; }
    void isOver(bool v) { isOver_ = v; }
    bool isPause() const { return isPause_; }
    void isPause(bool v) { isPause_ = v; }

    // Seconds left; 0 once over or once the elapsed time passed the delay.
    float remain() const;
    void Pause() { isPause_ = true; }
    void Resume() { isPause_ = false; }
    void Kill() { isOver_ = true; }

    virtual void Reset() = 0;
    virtual bool Advance(float deltaTime) = 0;

protected:
    float delay;
    float delayTimer = 0.0f;

private:
    bool isOver_ = false;
    bool isPause_ = false;
};

}  // namespace Tavix
