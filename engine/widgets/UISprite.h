#pragma once
#include <memory>
#include <string>

#include "engine/widgets/UIBasicSprite.h"

namespace Engine {

class Atlas;
class Sprite;

// Shows a named sprite of an atlas.
class UISprite : public UIBasicSprite {
public:
    const std::shared_ptr<Atlas>& atlas() const { return atlas_; }
    void atlas(std::shared_ptr<Atlas> a);
    const std::string& spriteName() const { return spriteName_; }
    void spriteName(const std::string& name);
    // The atlas's sprite of that name, or null.
    std::shared_ptr<Sprite> GetAtlasSprite() const;
    bool isValid() const { return GetAtlasSprite() != nullptr; }

    Vector4 drawingUVs() const override;
    Vector4 border() const override;
    Vector2 pictureSize() const override;
    const Texture* mainTexture() const override;
    // Size becomes the sprite's authored pixel size (sliced sprites keep theirs).
    void MakePixelPerfect() override;

private:
    std::shared_ptr<Atlas> atlas_;
    std::string spriteName_;
    mutable std::shared_ptr<Sprite> cached_;
    mutable const Atlas* cachedAtlas_ = nullptr;
    mutable std::string cachedName_;
};

}  // namespace Engine
