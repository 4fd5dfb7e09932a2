#pragma once
#include <functional>
#include <limits>

#include "engine/core/Component.h"

namespace Tavix {

// Moves its widget down from the top edge (or up from the bottom edge) by a span: always
// `extraSpan`; on screens taller than twice their width the tall-screen size and
// `aosWideExtraSpan`; at the banner's place while the banner shows, the banner's height.
// Each application starts again from the widget's original y.
class UISpan : public Engine::Component {
public:
    enum class SpanType { top = 0, bottom = 1 };
    struct SpanSize {
        float top = 0.0f;
        float bottom = 0.0f;
        float Of(SpanType t) const { return t == SpanType::top ? top : bottom; }
    };
    using HasBannerDelegate = std::function<bool()>;

    static constexpr SpanSize DEVICE_IPHONE_X{72, 100};
    static constexpr SpanSize DEVICE_IPAD_3G{20, 20};
    static constexpr SpanSize DEVICE_GALAXY_8{0, 70};
    static constexpr SpanSize AD_BANNER{144, 144};
    // Whether the banner occupies its place; start-up installs the real test.
    static inline HasBannerDelegate hasBanner = [] { return true; };

    SpanType type = SpanType::top;
    bool isBannerLocation = false;
    float extraSpan = 0.0f;
    float iosWideExtraSpan = 0.0f;
    float aosWideExtraSpan = 0.0f;
    float originY = std::numeric_limits<float>::quiet_NaN();
    float offsetY = 0.0f;
    bool enabledBanner = false;

    void Apply();
    void Apply(bool bannerShown);
    virtual void CalcOffset();

    void Awake() override;
    void OnEnable() override;

private:
    void TakeOrigin();
};

}  // namespace Tavix
