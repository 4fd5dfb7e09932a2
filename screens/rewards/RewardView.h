#pragma once
#include <string>

#include "game/settings/ProductItemType.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"

// How a reward shows: "+{0}" with its amount and the icon of its kind from the game atlas.
struct RewardView final {
    RewardView() = delete;
    static std::string AmountText(int amount);
    // Coin, bomb and levelUp have icons; any other kind keeps the authored sprite.
    static void DrawIcon(Engine::UISprite* sprite, ProductItemType type);
    static void Draw(Engine::UILabel* label, Engine::UISprite* sprite, ProductItemType type, int amount);
};
