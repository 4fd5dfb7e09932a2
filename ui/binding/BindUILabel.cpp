#include "ui/binding/BindUILabel.h"

#include <exception>

#include "core/text/CompositeFormat.h"
#include "core/text/Culture.h"
#include "engine/core/Log.h"
#include "ui/localisation/Localization2.h"
#include "ui/tween/CountDuration.h"

namespace Tavix {

void BindUILabel::OnValueChanged(std::string newValue) {
    if (TweenLabelCounter* counter = tweenLabel.get()) {
        int target = 0;
        if (!newValue.empty() && !Culture::TryParseInt(newValue, target)) {
            Engine::Log::Warning("[TAVIX::BindUILabel] OnValueChanged:: not an integer, value=" + newValue);
            return;
        }
        if (!isInited) {
            counter->from = target;
            counter->to = target;
            counter->Sample(1.0f, true);
            isInited = true;
        } else {
            float change = static_cast<float>(static_cast<double>(target) - counter->currentCount());
            TweenLabelCounter::Begin(counter->gameObject(),
                                     CountDuration(change, duration, amountPerDuration, durationMin, durationMax), target);
        }
    } else {
        ShowDirect(newValue);
    }
    text = std::move(newValue);
}

void BindUILabel::ShowDirect(const std::string& value) {
    Engine::UILabel* label = uiLabel.get();
    if (!label) return;
    if (format.empty()) {
        label->text(value);
        return;
    }
    std::string f = format[0] == '@' ? Localization2::Get(format) : format;
    try {
        FormatArg arg(value);
        label->text(CompositeFormat::Format(f, std::span<const FormatArg>(&arg, 1)));
    } catch (const std::exception& e) {
        Engine::Log::Warning("[TAVIX::BindUILabel] ShowDirect:: bad format '" + f + "': " + e.what());
        label->text(value);
    }
}

void BindUILabel::OnLocalize() {
    if (!tweenLabel) ShowDirect(text);
}

}  // namespace Tavix
