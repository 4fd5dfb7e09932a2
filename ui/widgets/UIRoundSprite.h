#pragma once
#include "engine/widgets/UISprite.h"

namespace Tavix {

// A simple sprite drawn with each corner cut along a quarter circle of radius `round`.
class UIRoundSprite : public Engine::UISprite {
public:
    float _round = 0.0f;

    float round() const { return _round; }
    void round(float r);

    void OnFill(Engine::UIGeometry& geo) override;

    // The rounded fill of a rectangle (left, bottom, right, top) with its texture region.
    static void RoundFill(Engine::UIGeometry& geo, Engine::Vector4 v, Engine::Vector4 uv, float r, Engine::Color32 c);
};

}  // namespace Tavix
