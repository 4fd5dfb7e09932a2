#pragma once
#include <memory>
#include <string>

#include "engine/core/Resources.h"

namespace Engine {

// A shared reference font: labels point at it, and switching its replacement changes the face
// of every such label at once (language changes swap faces this way).
class UIFont : public Asset {
public:
    UIFont() = default;
    explicit UIFont(std::string fontName) : fontName(std::move(fontName)) {}

    // Render font name ("DejaVuSans", ...) used when there is no replacement.
    std::string fontName = "DejaVuSans";
    // The font this one draws with instead (followed through chains); null: itself.
    std::shared_ptr<UIFont> replacement;

    // The face actually drawn with, following replacements (a cycle stops where it repeats).
    const std::string& finalFontName() const;
};

}  // namespace Engine
