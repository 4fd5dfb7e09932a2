/*
 * Copies pictures between SDL surfaces and Image in either direction, as RGBA32 rows, throwing
 * RenderError when there is no surface to work with.
 */
#include "engine/render/SdlSurface.h"

#include <SDL.h>

#include <cstring>
#include <string>

#include "engine/render/RenderError.h"

namespace Engine {

void SdlSurfaceDeleter::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }

Image ImageFromSurface(SDL_Surface* raw) {
    if (!raw) throw RenderError("No picture surface");
    // The conversion makes a new surface, so raw stays the caller's to free and s frees just the
    // copy.
    SdlSurfacePtr s(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0));
    if (!s) throw RenderError(std::string("Cannot convert picture: ") + SDL_GetError());
    Image out(s->w, s->h);
    // Rows are copied singly because the surface steps by pitch, in bytes, which may exceed width
    // * 4, while the image steps by whole four-byte pixels without padding.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(out.pixels().data() + static_cast<size_t>(y) * s->w,
                    static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                    static_cast<size_t>(s->w) * 4);
    return out;
}

SdlSurfacePtr SurfaceFromImage(const Image& image) {
    SdlSurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, image.width(), image.height(), 32, SDL_PIXELFORMAT_RGBA32));
    if (!s) throw RenderError(std::string("Cannot make a picture surface: ") + SDL_GetError());
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                    image.pixels().data() + static_cast<size_t>(y) * image.width(),
                    static_cast<size_t>(image.width()) * 4);
    return s;
}

}  // namespace Engine
