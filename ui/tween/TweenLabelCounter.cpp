#include "ui/tween/TweenLabelCounter.h"

#include <cmath>
#include <limits>

#include "core/text/CompositeFormat.h"
#include "core/errors/Exceptions.h"
#include "engine/widgets/UILabel.h"
#include "ui/localisation/Localization2.h"
#include "ui/tween/TweenBegin.h"

namespace Tavix {

int TweenLabelCounter::CountAt(int from, int to, float factor) {
    double v = std::ceil(static_cast<double>(from) + (static_cast<double>(to) - static_cast<double>(from)) * factor);
    if (std::isnan(v)) return from;
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}

std::string TweenLabelCounter::FormatCount(const std::string& format, int count) {
    if (format.empty()) return std::to_string(count);
    try {
        if (format[0] == '@') {
            std::string fmt = Localization2::Get(format);
            FormatArg arg(std::to_string(count));
            try {
                return CompositeFormat::Format(fmt, std::span<const FormatArg>(&arg, 1));
            } catch (const FormatException&) {
                return fmt;
            }
        }
        FormatArg arg(count);
        return CompositeFormat::Format(format, std::span<const FormatArg>(&arg, 1));
    } catch (const FormatException&) {
        return format;
    }
}

void TweenLabelCounter::OnUpdate(float factor, bool /*isFinished*/) {
    int before = currentCount_;
    currentCount_ = CountAt(from, to, factor);
    ShowCount();
    if (currentCount_ != before) Engine::EventDelegate::Execute(onChange);
}

void TweenLabelCounter::ShowCount() {
    Engine::UILabel* l = uiLabel.get();
    if (!l) return;
    // A count runs for many frames on few numbers: the text is built only when what it shows changes.
    if (shown_ && shownCount_ == currentCount_ && shownLabel_.get() == l && shownFormat_ == format) return;
    l->text(FormatCount(format, currentCount_));
    shown_ = true;
    shownCount_ = currentCount_;
    shownLabel_ = l;
    shownFormat_ = format;
}

void TweenLabelCounter::OnLocalize() {
    // A language-pack format reads differently now.
    if (!shown_ || format.empty() || format[0] != '@') return;
    shown_ = false;
    ShowCount();
}

void TweenLabelCounter::IncrCount(int amount) {
    if (tweenFactor() < 1.0f) tweenFactor(tweenFactor() + static_cast<float>(amount) * amountPerDelta());
}

TweenLabelCounter* TweenLabelCounter::Begin(Engine::GameObject* go, float duration, int from, int to) {
    auto* tw = UITweener::Begin<TweenLabelCounter>(go, duration);
    if (!tw) return nullptr;
    tw->currentCount_ = from;
    tw->from = from;
    tw->to = to;
    return TweenBegin::FinishIfInstant(tw, duration);
}

TweenLabelCounter* TweenLabelCounter::Begin(Engine::GameObject* go, float duration, int to) {
    auto* tw = UITweener::Begin<TweenLabelCounter>(go, duration);
    if (!tw) return nullptr;
    tw->from = tw->currentCount_;
    tw->to = to;
    return TweenBegin::FinishIfInstant(tw, duration);
}

}  // namespace Tavix
