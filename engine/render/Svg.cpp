#include "engine/render/Svg.h"

// Types only: the functions are reached through the table below.
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/core/SharedLibrary.h"
#include "engine/render/RenderError.h"

namespace Engine {

namespace {

// The librsvg, cairo and GLib functions rasterising calls, bound from the libraries on the first
// SVG rather than linked: with the art cache warm a run never rasterises, and the stack maps
// dozens of libraries.
#define ENGINE_RSVG_FUNCTIONS(X)                                                                        \
    X(rsvg_handle_new_from_data) X(rsvg_handle_get_intrinsic_size_in_pixels)                           \
    X(rsvg_handle_get_intrinsic_dimensions) X(rsvg_handle_render_document)                             \
    X(cairo_image_surface_create) X(cairo_image_surface_get_data) X(cairo_image_surface_get_stride)    \
    X(cairo_surface_status) X(cairo_surface_flush) X(cairo_surface_destroy) X(cairo_create) X(cairo_destroy) \
    X(g_object_unref) X(g_error_free)
struct RsvgApi {
    ENGINE_RSVG_FUNCTIONS(ENGINE_LIBRARY_FUNCTION)
};
RsvgApi api{};

// The table, bound on the first call from any thread. Raises RenderError when a library or
// function is missing.
const RsvgApi& Api() {
    static SharedLibrary libs(
        {"librsvg-2.so.2", "libcairo.so.2", "libgobject-2.0.so.0", "libglib-2.0.so.0"},
        [](SharedLibrary::Binder& bind) { ENGINE_BIND_ALL(bind, api, ENGINE_RSVG_FUNCTIONS); });
    if (!libs.Load()) throw RenderError("SVG rasterising is unavailable (" + libs.error() + ")");
    return api;
}

// The deleters run only on objects the table made, so it is bound by then.
struct GObjectDeleter {
    void operator()(RsvgHandle* h) const { api.g_object_unref(h); }
};
struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { api.cairo_surface_destroy(s); }
};
struct CairoDeleter {
    void operator()(cairo_t* c) const { api.cairo_destroy(c); }
};
std::string TakeError(GError* err) {
    std::string msg = err && err->message ? err->message : "unknown error";
    if (err) api.g_error_free(err);
    return msg;
}
constexpr int kMaxSide = 8192;
}  // namespace

Image Svg::Rasterise(std::span<const uint8_t> svg, float scale) {
    if (svg.empty()) throw RenderError("Empty SVG");
    if (!(scale > 0) || !std::isfinite(scale)) throw RenderError("Bad SVG scale");
    const RsvgApi& rsvg = Api();
    GError* err = nullptr;
    std::unique_ptr<RsvgHandle, GObjectDeleter> h(rsvg.rsvg_handle_new_from_data(svg.data(), svg.size(), &err));
    if (!h) throw RenderError("Invalid SVG: " + TakeError(err));

    double w = 0, hgt = 0;
    if (!rsvg.rsvg_handle_get_intrinsic_size_in_pixels(h.get(), &w, &hgt)) {
        // No absolute width and height: the view box gives the size.
        gboolean hasW, hasH, hasBox;
        RsvgLength lw, lh;
        RsvgRectangle box;
        rsvg.rsvg_handle_get_intrinsic_dimensions(h.get(), &hasW, &lw, &hasH, &lh, &hasBox, &box);
        if (!hasBox) throw RenderError("SVG without size or view box");
        w = box.width;
        hgt = box.height;
    }
    // Checked as doubles first: an SVG may claim any size (NaN, infinite, 1e300), and converting one
    // outside the range of int is undefined.
    const double sw = std::ceil(w * scale - 1e-3), sh = std::ceil(hgt * scale - 1e-3);
    if (!(sw >= 1.0 && sw <= kMaxSide && sh >= 1.0 && sh <= kMaxSide)) throw RenderError("SVG size out of range");
    const int pw = static_cast<int>(sw), ph = static_cast<int>(sh);

    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surf(rsvg.cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph));
    if (rsvg.cairo_surface_status(surf.get()) != CAIRO_STATUS_SUCCESS) throw RenderError("Cannot make an SVG surface");
    {
        std::unique_ptr<cairo_t, CairoDeleter> cr(rsvg.cairo_create(surf.get()));
        RsvgRectangle viewport{0, 0, w * scale, hgt * scale};
        if (!rsvg.rsvg_handle_render_document(h.get(), cr.get(), &viewport, &err))
            throw RenderError("Cannot draw SVG: " + TakeError(err));
    }
    rsvg.cairo_surface_flush(surf.get());
    const unsigned char* data = rsvg.cairo_image_surface_get_data(surf.get());
    int stride = rsvg.cairo_image_surface_get_stride(surf.get());
    Image out(pw, ph);
    for (int y = 0; y < ph; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < pw; ++x) {
            uint32_t p = row[x];  // premultiplied, native-endian ARGB
            uint32_t a = p >> 24;
            auto un = [a](uint32_t c) -> uint8_t { return a ? static_cast<uint8_t>(std::min<uint32_t>(255, (c * 255 + a / 2) / a)) : 0; };
            out.SetPixel(x, y, Color32(un((p >> 16) & 0xFF), un((p >> 8) & 0xFF), un(p & 0xFF), static_cast<uint8_t>(a)));
        }
    }
    return out;
}

Image Svg::RasteriseFile(const std::filesystem::path& path, float scale) {
    std::ifstream f(path, std::ios::binary);
    if (!f) throw RenderError("Cannot open " + path.string());
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    try {
        return Rasterise(bytes, scale);
    } catch (const RenderError& e) {
        throw RenderError(path.filename().string() + ": " + e.what());
    }
}

}  // namespace Engine
