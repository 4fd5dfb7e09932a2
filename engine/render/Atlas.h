#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Engine {

// One picture to pack, with its sprite settings (border in the picture's pixels).
struct AtlasInput {
    std::string name;
    Image image;
    SpriteBorder border;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
};

// A texture holding named sprites. Registered in Resources under "Atlases/<name>".
class Atlas : public Asset {
public:
    Atlas(std::string name, std::shared_ptr<Texture> texture, float pixelScale = 1);

    const std::string& name() const { return name_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    float pixelScale() const { return pixelScale_; }

    // Null when the atlas has no sprite of that name.
    std::shared_ptr<Sprite> GetSprite(const std::string& spriteName) const;
    bool HasSprite(const std::string& spriteName) const { return sprites_.count(spriteName) != 0; }
    std::vector<std::string> spriteNames() const;  // sorted
    size_t spriteCount() const { return sprites_.size(); }

    // Adds (or replaces) a sprite over an area of the texture; its texture is set to the atlas's.
    void AddSprite(std::shared_ptr<Sprite> sprite);

    // Packs pictures into one texture (on a skyline, tallest or widest first, whichever packs
    // tighter) with padding pixels between them, in the smallest page of at most maxSize x maxSize. Raises RenderError when
    // they do not fit or two share a name. Sprite pixelsPerUnit is multiplied by pixelScale.
    static std::shared_ptr<Atlas> Pack(const std::string& name, std::vector<AtlasInput> inputs,
                                       float pixelScale = 1, int padding = 2, int maxSize = 4096);

    // Looks an atlas up in Resources; null when none is registered under that name.
    static std::shared_ptr<Atlas> Find(const std::string& name);
    void RegisterInResources();

private:
    std::string name_;
    std::shared_ptr<Texture> texture_;
    float pixelScale_;
    std::map<std::string, std::shared_ptr<Sprite>> sprites_;
};

}  // namespace Engine
