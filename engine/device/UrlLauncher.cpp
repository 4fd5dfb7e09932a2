#include "engine/device/UrlLauncher.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace Engine {
namespace {

UrlLauncher::Handler& handler() {
    static UrlLauncher::Handler h;
    return h;
}

}  // namespace

bool UrlLauncher::Open(const std::string& url) {
    if (url.empty()) {
        Log::Warning("[TAVIX::UrlLauncher] Open:: empty url");
        return false;
    }
    if (handler()) return handler()(url);
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("[TAVIX::UrlLauncher] Open:: " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

void UrlLauncher::SetHandler(Handler h) { handler() = std::move(h); }

}  // namespace Engine
