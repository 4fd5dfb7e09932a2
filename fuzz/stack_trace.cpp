// The stack-trace frame matcher: never slow, never out of bounds, and on short lines it finds
// exactly what the frame patterns find with the standard matcher.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>

#include "runtime/device/StackFrameMatcher.h"

namespace {

constexpr const char* kWithoutFile = R"(([^\s]+)\.([^\s\.]+)\s?\(.*\))";
constexpr const char* kWithFile = R"(([^\s]+)\.([^\s\.]+)\s?\(.*\) .*[/|\\](.+):(\d+))";

void Check(bool ok) {
    if (!ok) std::abort();
}

void Compare(const std::string& text, bool withFileInfo) {
    const Tavix::StackFrameMatcher matcher(text, withFileInfo);
    std::size_t from = 0;
    // The standard matcher backtracks; it is the reference only on short lines.
    const bool reference = text.size() <= 48;
    static const std::regex without(kWithoutFile), with(kWithFile);
    const std::regex& re = withFileInfo ? with : without;
    auto it = reference ? std::sregex_iterator(text.begin(), text.end(), re) : std::sregex_iterator();
    for (;;) {
        auto got = matcher.Search(from);
        if (!got) break;
        Check(got->begin >= from && got->begin < got->end && got->end <= text.size());
        Check(text.compare(got->begin, got->klass.size(), got->klass) == 0);
        Check(got->file.has_value() == withFileInfo && got->line.has_value() == withFileInfo);
        if (reference) {
            Check(it != std::sregex_iterator());
            const std::smatch& want = *it;
            Check(got->begin == static_cast<std::size_t>(want.position(0)));
            Check(got->end == static_cast<std::size_t>(want.position(0) + want.length(0)));
            Check(got->klass == want[1].str() && got->method == want[2].str());
            if (withFileInfo) Check(*got->file == want[3].str() && *got->line == want[4].str());
            ++it;
        }
        from = got->end;
    }
    if (reference) Check(it == std::sregex_iterator());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Compare(text, false);
    Compare(text, true);
    return 0;
}
