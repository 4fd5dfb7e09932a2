#include "ui/viewport/CameraViewport.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "ui/viewport/ViewportConfig.h"

namespace Tavix {

std::optional<Engine::Rect> CameraViewport::RectFor(const ViewportRule& rule, float W, float H) {
    // Exact float comparison; only Both may match with width and height exchanged. Either way
    // the matched size is the screen's, which the steps below use.
    const bool direct = rule.width == W && rule.height == H;
    const bool exchanged = rule.orientation != ViewportOrientation::Portrait &&
                           rule.orientation != ViewportOrientation::Landscape && rule.height == W && rule.width == H;
    if (!direct && !exchanged) return std::nullopt;
    const Engine::Rect& o = rule.offset;
    if (rule.isScale) return o;
    Engine::Rect r(0, 0, 1, 1);
    // The reduced forms (x = o.x / W, y = (H - o.y - o.height) / H) are what the proportional
    // forms come to, and stay defined when the offset spans the whole side.
    if (W > 0 && (o.x > 0 || o.width < W)) {
        r.width = o.width / W;
        r.x = o.x / W;
    }
    if (H > 0 && (o.y > 0 || o.height < H)) {
        r.height = o.height / H;
        r.y = (H - o.y - o.height) / H;
    }
    return r;
}

void CameraViewport::Awake() {
    Engine::Camera* cam = GetComponent<Engine::Camera>();
    if (!cam) return;
    const float W = static_cast<float>(Engine::Screen::width());
    const float H = static_cast<float>(Engine::Screen::height());
    for (const auto& rule : ViewportConfig::instance()->rules) {
        if (auto r = RectFor(rule, W, H)) {
            cam->rect = *r;
            return;
        }
    }
}

}  // namespace Tavix
