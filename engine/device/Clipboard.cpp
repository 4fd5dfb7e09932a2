/*
 * Copies text to and from the system clipboard through SDL, only while its video subsystem is
 * running. Setting logs a warning and returns false on failure; getting returns an empty string.
 */
#include "engine/device/Clipboard.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace Engine {

bool Clipboard::SetText(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        Log::Warning("[TAVIX::Clipboard] SetText:: video is not running");
        return false;
    }
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning(std::string("[TAVIX::Clipboard] SetText:: ") + SDL_GetError());
        return false;
    }
    return true;
}

std::string Clipboard::GetText() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return "";
    char* text = SDL_GetClipboardText();
    if (!text) return "";
    std::string out = text;
    // SDL allocated this text, so it is released with SDL_free once copied.
    SDL_free(text);
    return out;
}

}  // namespace Engine
