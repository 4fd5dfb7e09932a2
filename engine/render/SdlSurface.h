#pragma once
#include <memory>

#include "engine/render/Image.h"

struct SDL_Surface;

namespace Engine {

// Internal helpers shared by the SDL-based sources of this module.
struct SdlSurfaceDeleter {
    void operator()(SDL_Surface* s) const;
};
using SdlSurfacePtr = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

// Straight-alpha RGBA copy of any SDL surface; raises RenderError when SDL cannot convert it.
Image ImageFromSurface(SDL_Surface* surface);
SdlSurfacePtr SurfaceFromImage(const Image& image);

}  // namespace Engine
