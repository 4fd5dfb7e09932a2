#pragma once
#include <string>

#include "engine/widgets/LocalizationListener.h"
#include "engine/widgets/UILabel.h"
#include "ui/binding/DataSetter.h"
#include "ui/tween/TweenLabelCounter.h"

namespace Tavix {

// Shows a value as a label's text, through a format when one is set, or counted up or down when
// a counter is attached (the first value jumps, later ones count).
class BindUILabel : public DataSetter<std::string>, public Engine::LocalizationListener {
public:
    Engine::Ref<Engine::UILabel> uiLabel;
    Engine::Ref<TweenLabelCounter> tweenLabel;
    // "{0}" style format; one beginning with "@" is a language-pack key.
    std::string format;
    float duration = 1.0f;
    float amountPerDuration = 0.0f;
    float durationMin = 0.3f;
    float durationMax = 2.1f;

    bool isInited = false;
    std::string text;

    // The display language changed: show the kept text again with the format looked up anew.
    void OnLocalize() override;

protected:
    void OnValueChanged(std::string newValue) override;

private:
    void ShowDirect(const std::string& value);
};

}  // namespace Tavix
