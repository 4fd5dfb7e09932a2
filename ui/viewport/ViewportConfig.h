#pragma once
#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "runtime/singletons/SingletonSO.h"

namespace Tavix {

enum class ViewportOrientation { Both = 0, Portrait = 1, Landscape = 2 };

// One per-resolution camera rule.
struct ViewportRule {
    std::string name;
    float width = 0;
    float height = 0;
    ViewportOrientation orientation = ViewportOrientation::Both;
    // Pixels (x from the left, y from the top) unless isScale; then a normalised camera rectangle.
    Engine::Rect offset;
    bool isScale = false;
};

// The per-resolution rules of the camera viewports ("ViewportConfig" settings asset).
class ViewportConfig : public SingletonSO<ViewportConfig> {
public:
    std::vector<ViewportRule> rules;

    void Apply(const Engine::SettingsReader& values) override;
};

}  // namespace Tavix
