/*
 * Finds a picture in two steps: GameData turns a level or id into a sprite name, and the matching
 * atlas from GameSettings turns the name into a sprite. The Show methods put the results on
 * renderers the caller owns.
 */
#include "game/units/UnitArt.h"

#include "engine/render/Atlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/data/GameData.h"
#include "game/settings/GameSettings.h"

namespace {

// A missing atlas gives a null sprite instead of a null dereference, so callers must be ready for
// an empty result.
std::shared_ptr<Engine::Sprite> FromAtlas(const std::shared_ptr<Engine::Atlas>& atlas, const std::string& name) {
    return atlas ? atlas->GetSprite(name) : nullptr;
}

}  // namespace

std::shared_ptr<Engine::Sprite> UnitArt::CrateSprite(int level) {
    return FromAtlas(GameSettings::instance()->gameAtlas(), GameData::GetUnitSprite(level));
}

std::shared_ptr<Engine::Sprite> UnitArt::GuestSprite(int guestId) {
    return FromAtlas(GameSettings::instance()->guestAtlas(), GameData::GetIngameGuestSpriteName(guestId));
}

std::shared_ptr<Engine::Sprite> UnitArt::ChefSprite(int chefId) {
    return FromAtlas(GameSettings::instance()->chefAtlas(), GameData::GetIngameChefSpriteName(chefId));
}

void UnitArt::ShowCrate(Engine::SpriteRenderer* face, Engine::SpriteRenderer* shadow, int level) {
    auto sprite = CrateSprite(level);
    // A null sprite is assigned too, so a reused renderer doesn't keep the picture of its former
    // level.
    if (face) face->sprite = sprite;
    if (shadow) shadow->sprite = sprite;
}

void UnitArt::ShowLabel(Engine::TextRenderer* label, const std::string& text) {
    if (!label) return;
    label->text = text;
    // Line heights in crate widths: short numbers big, "2048K" still inside the crate.
    static constexpr float kSizeByLength[] = {0.5f, 0.5f, 0.5f, 0.44f, 0.36f, 0.3f, 0.25f};
    // The length is the index, and longer texts share the last size: "64" gets 0.5, "128" gets
    // 0.44, "2048K" gets 0.3, and six or more characters get 0.25. The size counts bytes, so a
    // multi-byte character counts more than once.
    size_t n = text.size() < std::size(kSizeByLength) ? text.size() : std::size(kSizeByLength) - 1;
    label->fontSize = kSizeByLength[n];
}

// Widened before adding so that a level near the int limit can't overflow; level 3 gives "+5".
std::string UnitArt::CoinLabel(int level) { return "+" + std::to_string(static_cast<long long>(level) + 2); }
