/*
 * Formats and joins texts, using one shared string as scratch space for formatting and the
 * templated joins, while Combine builds in a string of its own.
 */
#include "core/text/StringUtil.h"

namespace Tavix {

std::string& StringUtil::Builder() {
    static std::string builder;
    builder.clear();
    return builder;
}

std::string StringUtil::FormatArray(std::string_view format, std::span<const FormatArg> args) {
    // With no arguments the result is empty even when the format holds plain text.
    if (format.empty() || args.empty()) return "";
    std::string& b = Builder();
    CompositeFormat::AppendTo(b, format, args);
    // Returning through the reference copies the text, so the next Builder() call cannot change
    // it.
    return b;
}

std::string StringUtil::Join(std::string_view separator, std::initializer_list<std::string_view> items) {
    return Join(separator, std::span<const std::string_view>(items.begin(), items.size()));
}

namespace {
template <typename Range>
std::string CombineParts(const Range& parts) {
    std::string result;
    for (const auto& part : parts) {
        // The test looks at the result, not the position: "", "a", "", "b" gives "a//b".
        if (result.empty()) {
            result = std::string(part);
        } else {
            result += '/';
            result += part;
        }
    }
    return result;
}
}  // namespace

std::string StringUtil::Combine(std::initializer_list<std::string_view> parts) { return CombineParts(parts); }
std::string StringUtil::Combine(std::span<const std::string> parts) { return CombineParts(parts); }

}  // namespace Tavix
