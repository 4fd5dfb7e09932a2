#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/widgets/EventDelegate.h"
#include "engine/widgets/LocalizationListener.h"
#include "engine/widgets/UITweener.h"

namespace Engine {
class UILabel;
}

namespace Tavix {

// A label that counts from one integer to another, showing the ceiling of the running value.
// The format is empty (plain digits), a language-pack key ("@...", its text used as the format
// with the plain digits as {0}) or a format text with {0} (numeric specifiers apply).
class TweenLabelCounter : public Engine::UITweener, public Engine::LocalizationListener {
public:
    int from = 0;
    int to = 0;
    Engine::Ref<Engine::UILabel> uiLabel;
    std::string format;
    // Run when the shown count changes.
    std::vector<Engine::EventDelegate> onChange;

    int currentCount() const { return currentCount_; }
    // The tween factor.
    float value() const { return tweenFactor(); }
    void value(float v) { tweenFactor(v); }
    // While the count runs, moves the factor on by `amount` steps of the per-second change.
    void IncrCount(int amount);

    static TweenLabelCounter* Begin(Engine::GameObject* go, float duration, int from, int to);
    static TweenLabelCounter* Begin(Engine::GameObject* go, float duration, int to);

    // The count shown at a factor: computed in double and held within the int range.
    static int CountAt(int from, int to, float factor);
    // The text for a count under a format (see above).
    static std::string FormatCount(const std::string& format, int count);

    // The language changed: a language-pack format is shown again.
    void OnLocalize() override;

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    void ShowCount();

    int currentCount_ = 0;
    // What the label's text was last built from.
    bool shown_ = false;
    int shownCount_ = 0;
    Engine::Ref<Engine::UILabel> shownLabel_;
    std::string shownFormat_;
};

}  // namespace Tavix
