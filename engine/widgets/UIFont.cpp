/*
 * Resolves a font's drawn name by walking its replacement chain.
 */
#include "engine/widgets/UIFont.h"

namespace Engine {

const std::string& UIFont::finalFontName() const {
    const UIFont* f = this;
    // The guard ends loops that never lead back to this font.
    for (int guard = 0; f->replacement && guard < 16; ++guard) {
        if (f->replacement.get() == this) break;
        f = f->replacement.get();
    }
    return f->fontName;
}

}  // namespace Engine
