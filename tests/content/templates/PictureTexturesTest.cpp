#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "content/templates/PictureTextures.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/ArtPipeline.h"
#include "engine/render/Atlas.h"
#include "engine/render/Texture.h"

namespace fs = std::filesystem;

namespace {

// A single picture of the game's art (a crate for a panel, a chef for the shop) is cut from the
// atlas already drawn, so it matches the board's picture pixel for pixel.
TEST(PictureTextures, PicturesAreCutFromTheirAtlas) {
    Engine::World world;
    fs::path cache = fs::temp_directory_path() / ("picture_textures_" + std::to_string(::getpid()));
    fs::remove_all(cache);
    Engine::ArtOptions o;
    o.sourceDir = fs::path(TAVIX_CONTENT_DIR) / "art";
    o.cacheDir = cache;
    o.scale = 0.5f;
    Engine::ArtPipeline::Defer(o);
    PictureTextures::Register();

    auto crate = Engine::Resources::Load<Engine::Texture>("Sprites/Nokra1/Crate_007");
    ASSERT_TRUE(crate);
    // Read on first use, and again after the renderer let it go: not held from loading on.
    EXPECT_FALSE(crate->pixelsLoaded());
    auto sprite = Engine::Atlas::Find("Game")->GetSprite("Crate_007");
    ASSERT_TRUE(sprite);
    const Engine::Rect& r = sprite->rect;
    EXPECT_EQ(crate->width(), static_cast<int>(r.width));
    EXPECT_EQ(crate->height(), static_cast<int>(r.height));
    EXPECT_EQ(crate->image(), sprite->texture->image().Crop(Engine::RectInt::FromEdges(r.x, r.y, r.xMax(), r.yMax())));
    EXPECT_TRUE(Engine::Resources::Load<Engine::Texture>("Texture/Chef/Player_003"));

    for (const char* bad : {"Sprites/Nokra1/Crate_999", "Sprites/Nokra1/../Game/Crate_007", "Texture/Chef/"})
        EXPECT_FALSE(Engine::Resources::Load<Engine::Texture>(bad)) << bad;
    fs::remove_all(cache);
}

}  // namespace
