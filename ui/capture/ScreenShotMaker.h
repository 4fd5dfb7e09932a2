#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "ui/capture/ScreenShotOption.h"

namespace Tavix {

enum class PictureFormat { RGB24, RGBA32 };

// A captured picture: a texture that also says whether it carries alpha.
class Picture : public Engine::Texture {
public:
    Picture(int width, int height, PictureFormat f) : Engine::Texture(width, height), format(f) {}
    PictureFormat format;
    // Pixels addressed from the bottom-left corner, rows counting upward.
    Engine::Color32 GetPixelUp(int x, int y) const { return image().GetPixel(x, height() - 1 - y); }
    void SetPixelUp(int x, int y, Engine::Color32 c) { SetPixel(x, height() - 1 - y, c); }
};

// Renders cameras into a small picture of the screen at the end of a frame, optionally cut to a
// region and with an overlay blended on.
class ScreenShotMaker : public Engine::Component {
public:
    static inline Engine::Ref<ScreenShotMaker> instance;

    std::vector<Engine::Ref<Engine::Camera>> cameras;
    int size = 320;
    ScreenShotOption crop;
    std::shared_ptr<Engine::Texture> overlay;
    ScreenShotOption merge;
    std::shared_ptr<Picture> lastScreenShot;

    bool isEnabled() const;
    void TakeScreenShot();
    void TakeScreenShot(std::function<void(const std::shared_ptr<Picture>&)> callback);
    void Clear() { lastScreenShot.reset(); }

    std::shared_ptr<Picture> TakeCroppedScreenShot(int screenWidth, int screenHeight);
    std::shared_ptr<Picture> TakeCroppedScreenShot(int width, int height, const ScreenShotOption& option);
    std::shared_ptr<Picture> CaptureFrame(int width, int height);
    std::shared_ptr<Picture> CropImage(const Picture& picture, const ScreenShotOption& option) const;
    static std::shared_ptr<Picture> ResizeImage(const Engine::Texture& picture, int width, int height,
                                                PictureFormat format = PictureFormat::RGBA32);
    void MergeOverlay(Picture& picture) const { MergeOverlay(picture, merge); }
    void MergeOverlay(Picture& picture, const ScreenShotOption& option) const;

    void Awake() override { instance = this; }
    void OnDestroy() override { Clear(); }

private:
    Engine::Routine Capture(std::function<void(const std::shared_ptr<Picture>&)> callback);
};

}  // namespace Tavix
