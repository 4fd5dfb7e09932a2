#pragma once
#include <memory>

#include "engine/render/SdlBackend.h"

namespace TestSupport {

// SDL's software renderer behind a hidden window without vsync: draws off-screen, so pixels can
// be read back headless. Hand it to a Display, or use it alone.
inline std::unique_ptr<Engine::SdlBackend> SoftwareBackend(int width, int height) {
    Engine::SdlBackendOptions o;
    o.width = width;
    o.height = height;
    o.hidden = true;
    o.forceSoftware = true;
    o.vsync = false;
    return std::make_unique<Engine::SdlBackend>(o);
}

}  // namespace TestSupport
