#pragma once
#include <string>

namespace Engine {

// The system clipboard, through SDL. Needs SDL's video part running (the window does that).
class Clipboard final {
public:
    Clipboard() = delete;

    // Puts plain text on the clipboard; false (with a warning) when SDL cannot.
    static bool SetText(const std::string& text);
    // The clipboard's text; "" when it holds none or SDL cannot say.
    static std::string GetText();
};

}  // namespace Engine
