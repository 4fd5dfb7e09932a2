/*
 * Turns a reward into a label text and a sprite name. A null label or sprite is skipped on its
 * own, so a panel can pass whichever widgets it has.
 */
#include "screens/rewards/RewardView.h"

#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"

// Plain digits without grouping: 1500 reads "+1500".
std::string RewardView::AmountText(int amount) { return "+" + std::to_string(amount); }

void RewardView::DrawIcon(Engine::UISprite* sprite, ProductItemType type) {
    if (!sprite) return;
    switch (type) {
        case ProductItemType::coin: sprite->spriteName("SkillCoin"); break;
        case ProductItemType::bomb: sprite->spriteName("SkillBomb"); break;
        case ProductItemType::levelUp: sprite->spriteName("SkillLevelup"); break;
        default: break;
    }
}

void RewardView::Draw(Engine::UILabel* label, Engine::UISprite* sprite, ProductItemType type, int amount) {
    if (label) label->text(AmountText(amount));
    DrawIcon(sprite, type);
}
