#include "ui/capture/ScreenShotMaker.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Display.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Screen.h"

namespace Tavix {

using Engine::Color32;

bool ScreenShotMaker::isEnabled() const {
    return std::any_of(cameras.begin(), cameras.end(), [](auto& c) { return static_cast<bool>(c); });
}

void ScreenShotMaker::TakeScreenShot() { TakeScreenShot(nullptr); }

void ScreenShotMaker::TakeScreenShot(std::function<void(const std::shared_ptr<Picture>&)> callback) {
    StartRoutine(Capture(std::move(callback)));
}

Engine::Routine ScreenShotMaker::Capture(std::function<void(const std::shared_ptr<Picture>&)> callback) {
    co_await Engine::EndOfFrame{};
    // The previous picture is dropped here: holding several full captures serves nobody.
    lastScreenShot = TakeCroppedScreenShot(Engine::Screen::width(), Engine::Screen::height());
    if (callback) callback(lastScreenShot);
}

std::shared_ptr<Picture> ScreenShotMaker::TakeCroppedScreenShot(int screenWidth, int screenHeight) {
    int w = size;
    int h = screenWidth > 0 ? static_cast<int>(std::nearbyint(static_cast<double>(screenHeight) / screenWidth * size)) : 0;
    return TakeCroppedScreenShot(w, h, crop);
}

std::shared_ptr<Picture> ScreenShotMaker::TakeCroppedScreenShot(int width, int height, const ScreenShotOption& option) {
    auto picture = CaptureFrame(width, height);
    if (option.width != 1 || option.height != 1 || option.offsetX != 0 || option.offsetY != 0)
        picture = CropImage(*picture, option);
    if (overlay) MergeOverlay(*picture, merge);
    return picture;
}

std::shared_ptr<Picture> ScreenShotMaker::CaptureFrame(int width, int height) {
    width = std::max(0, width);
    height = std::max(0, height);
    auto picture = std::make_shared<Picture>(width, height, PictureFormat::RGB24);
    if (!Engine::Display::Exists() || width == 0 || height == 0) return picture;
    auto target = std::make_shared<Engine::RenderTexture>(width, height);
    for (auto& ref : cameras) {
        Engine::Camera* cam = ref.get();
        if (!cam) continue;
        auto saved = cam->targetTexture;
        cam->targetTexture = target;
        cam->Render();
        cam->targetTexture = saved;
    }
    auto& backend = Engine::Display::Get().backend();
    Engine::RenderTexture* previous = backend.target();
    backend.SetTarget(target.get());
    Engine::Image pixels = backend.ReadPixels();
    backend.SetTarget(previous);
    // The capture has no alpha channel: every pixel is opaque.
    for (auto& p : pixels.pixels()) p.a = 255;
    picture->SetPixels(std::move(pixels));
    picture->Apply();
    return picture;
}

std::shared_ptr<Picture> ScreenShotMaker::CropImage(const Picture& picture, const ScreenShotOption& option) const {
    PixelRect r = ScreenShotOptionExtension::Crop(option, picture.width(), picture.height());
    auto out = std::make_shared<Picture>(r.width, r.height, PictureFormat::RGBA32);
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) out->SetPixelUp(x, y, picture.GetPixelUp(r.x + x, r.y + y));
    out->Apply();
    return out;
}

std::shared_ptr<Picture> ScreenShotMaker::ResizeImage(const Engine::Texture& src, int width, int height,
                                                      PictureFormat format) {
    width = std::max(0, width);
    height = std::max(0, height);
    auto out = std::make_shared<Picture>(width, height, format);
    int sw = src.width(), sh = src.height();
    if (sw == 0 || sh == 0) return out;
    // Bilinear sample at the normalised coordinate (i / width, j / height), bottom-up.
    auto at = [&](int x, int y) { return src.image().GetPixel(std::clamp(x, 0, sw - 1), sh - 1 - std::clamp(y, 0, sh - 1)); };
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) {
            double u = static_cast<double>(i) / width * sw - 0.5, v = static_cast<double>(j) / height * sh - 0.5;
            int x0 = static_cast<int>(std::floor(u)), y0 = static_cast<int>(std::floor(v));
            double fx = u - x0, fy = v - y0;
            Color32 a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
            auto mix = [&](uint8_t p, uint8_t q, uint8_t r, uint8_t s) {
                double top = p + (q - p) * fx, bottom = r + (s - r) * fx;
                return static_cast<uint8_t>(std::clamp(std::lround(top + (bottom - top) * fy), 0L, 255L));
            };
            out->SetPixelUp(i, j, Color32(mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b),
                                          mix(a.a, b.a, c.a, d.a)));
        }
    out->Apply();
    return out;
}

void ScreenShotMaker::MergeOverlay(Picture& picture, const ScreenShotOption& option) const {
    if (!overlay || overlay->width() <= 0) return;
    int pw = picture.width(), ph = picture.height();
    int naturalH = static_cast<int>(std::floor(static_cast<double>(overlay->height()) / overlay->width() * pw));
    PixelRect rect = ScreenShotOptionExtension::Place(option, pw, ph, pw, naturalH);
    int width = rect.width, height = rect.height;
    if (width <= 0 || height <= 0) return;
    auto scaled = ResizeImage(*overlay, width, height);
    int x0 = std::clamp(rect.x, 0, std::max(0, pw - width));
    int y0 = std::clamp(rect.y, 0, std::max(0, ph - height));
    int x1 = std::min(pw, x0 + width), y1 = std::min(ph, y0 + height);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Color32 s = picture.GetPixelUp(x, y), o = scaled->GetPixelUp(x - x0, y - y0);
            double a = o.a / 255.0;
            auto blend = [a](uint8_t src, uint8_t ov) {
                return static_cast<uint8_t>(std::clamp(std::lround(src + (ov - src) * a), 0L, 255L));
            };
            picture.SetPixelUp(x, y, Color32(blend(s.r, o.r), blend(s.g, o.g), blend(s.b, o.b), blend(s.a, o.a)));
        }
    picture.Apply();
}

}  // namespace Tavix
