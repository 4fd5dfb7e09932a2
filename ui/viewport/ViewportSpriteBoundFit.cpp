#include "ui/viewport/ViewportSpriteBoundFit.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

namespace Tavix {

float ViewportSpriteBoundFit::OrthographicSizeFor(FitMode mode, float sx, float sy, float W, float H) {
    if (!(sx > 0 && sy > 0 && W > 0 && H > 0)) return 0;
    switch (mode) {
        case FitMode::Vertical: return sx * H / W * 0.5f;
        case FitMode::Horizontal: return sy * 0.5f;
        case FitMode::Entire:
        default:
            if (W / H >= sx / sy) return sy * 0.5f;
            return (sx / sy) / (W / H) * sy * 0.5f;
    }
}

void ViewportSpriteBoundFit::DoFit() {
    Engine::SpriteRenderer* sprite = cameraBoundSprite.get();
    Engine::Camera* camera = cam.get();
    if (!sprite || !camera) return;
    Engine::Vector3 s = sprite->bounds().size();
    float size = OrthographicSizeFor(fitMode, s.x, s.y, static_cast<float>(Engine::Screen::width()),
                                     static_cast<float>(Engine::Screen::height()));
    if (size > 0) camera->orthographicSize = size;
}

void ViewportSpriteBoundFit::Awake() {
    resolution = {static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())};
    if (startMode == StartMode::WhenCreated) DoFit();
}

void ViewportSpriteBoundFit::Start() {
    if (startMode == StartMode::BeforeFirstFrame) DoFit();
}

}  // namespace Tavix
