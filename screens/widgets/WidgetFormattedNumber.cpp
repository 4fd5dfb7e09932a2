/*
 * Stores an amount and writes its formatted text to the label, filling each "{0}" of the template.
 */
#include "screens/widgets/WidgetFormattedNumber.h"

#include "core/numbers/NumericExtension.h"
#include "engine/widgets/UILabel.h"

void WidgetFormattedNumber::Set(const Tavix::BigInteger& value) {
    amount = value;
    if (auto* l = lblAmount.get()) l->text(Text());
}

std::string WidgetFormattedNumber::Text() const {
    std::string number = Tavix::NumericExtension::FormatNumber(amount);
    if (template_.empty()) return number;
    std::string out = template_;
    // The search resumes behind the inserted number: "{0}/{0}" with "1.5M" becomes "1.5M/1.5M".
    for (size_t at = out.find("{0}"); at != std::string::npos; at = out.find("{0}", at + number.size()))
        out.replace(at, 3, number);
    return out;
}
