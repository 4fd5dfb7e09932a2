#pragma once
#include <memory>

#include "engine/core/Rect.h"
#include "engine/widgets/UIBasicSprite.h"

namespace Engine {

// Shows a whole texture (or a part of it given by uvRect, v from the bottom).
class UITexture : public UIBasicSprite {
public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void texture(std::shared_ptr<Texture> t);
    Rect uvRect() const { return uvRect_; }
    void uvRect(Rect r);
    // Border in canvas units for sliced drawing.
    Vector4 textureBorder;

    Vector4 drawingUVs() const override;
    Vector4 border() const override { return textureBorder; }
    Vector2 pictureSize() const override;
    const Texture* mainTexture() const override { return texture_.get(); }
    // Size becomes the texture's pixel size (times the uv part).
    void MakePixelPerfect() override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace Engine
