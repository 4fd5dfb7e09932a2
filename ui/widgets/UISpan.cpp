#include "ui/widgets/UISpan.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

namespace Tavix {

void UISpan::TakeOrigin() {
    if (std::isnan(originY) && transform()) originY = transform()->localPosition().y;
}

void UISpan::Awake() { TakeOrigin(); }

void UISpan::OnEnable() {
    TakeOrigin();
    Apply();
}

void UISpan::Apply() {
    bool shown = isBannerLocation && hasBanner && hasBanner();
    Apply(shown);
}

void UISpan::CalcOffset() {
    TakeOrigin();
    offsetY = extraSpan;
    const int w = Engine::Screen::width(), h = Engine::Screen::height();
    if (w > 0 && static_cast<float>(h) / static_cast<float>(w) > 2.0f)
        offsetY += DEVICE_GALAXY_8.Of(type) + aosWideExtraSpan;
}

void UISpan::Apply(bool bannerShown) {
    enabledBanner = bannerShown;
    CalcOffset();
    if (isBannerLocation && enabledBanner) offsetY += AD_BANNER.Of(type);
    if (!transform()) return;
    float y = type == SpanType::top ? originY - offsetY : originY + offsetY;
    transform()->localPosition({0.0f, y, 0.0f});
}

}  // namespace Tavix
