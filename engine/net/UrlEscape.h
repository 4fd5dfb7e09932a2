#pragma once
#include <string>
#include <string_view>

namespace Engine {

// Percent-encoding of texts for addresses and form bodies.
class UrlEscape final {
public:
    UrlEscape() = delete;

    // Every byte outside A-Z a-z 0-9 - . _ ~ becomes %XX (upper-case hex), a space included.
    static std::string Escape(std::string_view text);
    // Form-body form: as Escape, but a space becomes '+'.
    static std::string EscapeForm(std::string_view text);
};

}  // namespace Engine
