#include <gtest/gtest.h>

#include "core/errors/ArgumentExceptions.h"
#include "core/scene/TextureUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"

using namespace Tavix;
using Engine::Color32;

namespace {

std::vector<Color32> Row(const Engine::Texture& t, int y) {
    std::vector<Color32> out;
    for (int x = 0; x < t.width(); ++x) out.push_back(t.GetPixel(x, y));
    return out;
}

}  // namespace

// Pixel i samples at (x / W, y / H) from the bottom-left: the samples sit on the left and
// bottom edges of each target pixel, not at their centres.
TEST(TextureUtil, ScaleTextureSamplesFromTheBottomLeft) {
    Engine::Texture source(2, 1);
    source.SetPixel(0, 0, Color32(0, 0, 0, 255));
    source.SetPixel(1, 0, Color32(200, 100, 40, 255));
    auto wide = TextureUtil::ScaleTexture(source, 4, 1);
    ASSERT_EQ(wide->width(), 4);
    ASSERT_EQ(wide->height(), 1);
    // u = 0, 0.25, 0.5, 0.75 -> texel positions -0.5 (clamped), 0, 0.5, 1
    EXPECT_EQ(Row(*wide, 0), (std::vector<Color32>{Color32(0, 0, 0, 255), Color32(0, 0, 0, 255),
                                                   Color32(100, 50, 20, 255), Color32(200, 100, 40, 255)}));

    // Rows: the image's row 0 is the top; pixel 0 of the scaled texture is its bottom-left.
    Engine::Texture tall(1, 2);
    tall.SetPixel(0, 0, Color32(255, 0, 0, 255));  // top
    tall.SetPixel(0, 1, Color32(0, 0, 255, 255));  // bottom
    auto same = TextureUtil::ScaleTexture(tall, 1, 2);
    EXPECT_EQ(same->GetPixel(0, 1), Color32(0, 0, 255, 255));    // v = 0: the bottom texel
    EXPECT_EQ(same->GetPixel(0, 0), Color32(128, 0, 128, 255));  // v = 0.5: half way up
}

TEST(TextureUtil, ScaleTextureRejectsWhatItCannotMake) {
    Engine::Texture source(2, 2, Color32(9, 9, 9, 9));
    EXPECT_THROW(TextureUtil::ScaleTexture(source, 0, 4), ArgumentException);
    EXPECT_THROW(TextureUtil::ScaleTexture(source, 4, -1), ArgumentException);
    Engine::RenderTexture target(2, 2);
    EXPECT_THROW(TextureUtil::ScaleTexture(target, 4, 4), ArgumentException);
    auto one = TextureUtil::ScaleTexture(source, 1, 1);
    EXPECT_EQ(one->GetPixel(0, 0), Color32(9, 9, 9, 9));
}

TEST(TextureUtil, ChangeColorIntoGraySharesOneGreyCopy) {
    Engine::World world;
    auto* root = Engine::GameObject::Create("root");
    auto* child = Engine::GameObject::Create("child", root->transform());
    auto* hidden = Engine::GameObject::Create("hidden", root->transform());
    auto original = std::make_shared<Engine::Material>(Engine::Shader::Find("Default"), "Crate");
    original->color = Engine::Color(1, 0.5f, 0, 1);
    auto* a = root->AddComponent<Engine::SpriteRenderer>();
    a->sharedMaterial(original);
    auto* b = child->AddComponent<Engine::SpriteRenderer>();
    auto* c = hidden->AddComponent<Engine::SpriteRenderer>();
    c->sharedMaterial(original);
    hidden->SetActive(false);

    auto grey = TextureUtil::ChangeColorIntoGray(root);
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(grey->name, "Crate_Clone");
    ASSERT_NE(grey->shader(), nullptr);
    EXPECT_EQ(grey->shader()->name(), TextureUtil::GRAYSCALE_SHADER);
    EXPECT_EQ(grey->shader()->effect(), Engine::ColorEffect::Grey);
    EXPECT_EQ(grey->color, original->color);  // a copy of the first renderer's material
    EXPECT_EQ(a->sharedMaterial(), grey);
    EXPECT_EQ(b->sharedMaterial(), grey);
    EXPECT_EQ(c->sharedMaterial(), original);  // inactive objects are left alone
    EXPECT_EQ(original->shader()->name(), "Default");

    auto* empty = Engine::GameObject::Create("empty");
    EXPECT_EQ(TextureUtil::ChangeColorIntoGray(empty), nullptr);
    // A first renderer without a material: the default one is copied.
    auto* bare = Engine::GameObject::Create("bare");
    bare->AddComponent<Engine::SpriteRenderer>();
    auto fromDefault = TextureUtil::ChangeColorIntoGray(bare);
    ASSERT_NE(fromDefault, nullptr);
    EXPECT_EQ(fromDefault->name, "Material_Clone");
}
