/*
 * Cuts a readable type name out of a compiler's function signature text: first the full spelling,
 * then its last part.
 */
#include "runtime/diagnostics/TypeNameOf.h"

namespace Tavix::detail {

std::string ExtractTypeName(std::string_view sig) {
    // g++/clang: "... RawTypeName() [with T = Foo::Bar; ...]" or "... [T = Foo::Bar]".
    auto at = sig.find("T = ");
    if (at == std::string_view::npos) return std::string(sig);
    at += 4;
    int depth = 0;
    size_t end = at;
    for (; end < sig.size(); ++end) {
        char c = sig[end];
        if (c == '<' || c == '(' || c == '[') ++depth;
        else if (c == '>' || c == ')') --depth;
        else if (c == ']') {
            // Depth tells the signature's closing bracket from one inside the type: in "[T =
            // A<int[2]>]" the first "]" comes at depth 2 and the last at depth 0, giving
            // "A<int[2]>".
            if (depth == 0) break;
            --depth;
        } else if (c == ';' && depth == 0) break;
    }
    return std::string(sig.substr(at, end - at));
}

std::string ShortTypeName(std::string_view full) {
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < full.size(); ++i) {
        char c = full[i];
        if (c == '<') ++depth;
        else if (c == '>') --depth;
        else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    return std::string(full.substr(start));
}

}  // namespace Tavix::detail
