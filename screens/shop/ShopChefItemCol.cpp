/*
 * Binds one grid cell to a chef and shows its state from GameData. Init stores the id, UpdateState
 * reads ownership and selection, and UpdateTexture loads the picture of an owned chef. A tap
 * stores the selection and calls onChanged, through which the list updates its other cells too.
 */
#include "screens/shop/ShopChefItemCol.h"

#include <algorithm>

#include "engine/widgets/UIButton.h"
#include "engine/widgets/UITexture.h"
#include "game/data/GameData.h"
#include "screens/rewards/Visibility.h"

void ShopChefItemCol::Start() {
    // A second handler would run OnClick_Action twice per tap, so a repeated Start adds none.
    if (clickBound_) return;
    if (auto* b = btnAction.get()) {
        Engine::Ref<ShopChefItemCol> self(this);
        b->onClick.emplace_back([self] {
            if (auto* c = self.get()) c->OnClick_Action();
        });
        clickBound_ = true;
    }
}

void ShopChefItemCol::Init(int unitId_, std::function<void()> onChanged_) {
    bool changed = unitId_ != unitId;
    unitId = unitId_;
    onChanged = std::move(onChanged_);
    UpdateState();
    // Needs the isUnlocked that UpdateState has just set. Say a cell holding chef 3's picture is
    // rebound to locked chef 5: UpdateTexture returns early and textureUnitId_ stays 3. Once 5 is
    // unlocked the id is unchanged, but 3 != 5 still loads the picture.
    if ((hasTexture && changed) || (!hasTexture && (changed || isUnlocked)) ||
        (isUnlocked && textureUnitId_ != unitId))
        UpdateTexture();
}

void ShopChefItemCol::UpdateState() {
    for (auto& m : widNewMark) Visibility::Set(m.get(), false);
    Visibility::Set(widLocked.get(), false);
    Visibility::Set(widNormal.get(), false);
    Visibility::Set(widSelected.get(), false);
    if (auto* b = btnAction.get()) b->isEnabled(false);

    GameData* data = GameData::instance();
    isUnlocked = data->IsUnlockedChef(unitId);
    if (!isUnlocked) {
        Visibility::Set(widLocked.get(), true);
        if (auto* b = btnAction.get()) b->isEnabled(true);
        // isNew and isSelected keep their earlier values on this path, so they mean something only
        // while isUnlocked is true.
        return;
    }
    const std::vector<int>& fresh = data->GetNewChefs();
    isNew = std::find(fresh.begin(), fresh.end(), unitId) != fresh.end();
    isSelected = data->GetSelectedChef() == unitId;
    for (auto& m : widNewMark) Visibility::Set(m.get(), isNew);
    Visibility::Set(isSelected ? widSelected.get() : widNormal.get(), true);
    if (auto* b = btnAction.get()) b->isEnabled(!isSelected);
}

void ShopChefItemCol::UpdateTexture() {
    if (!GameData::instance()->IsUnlockedChef(unitId)) return;
    auto picture = GameData::GetChefThumbnail(unitId);
    for (auto& t : texUnit)
        if (auto* tex = t.get()) tex->texture(picture);
    hasTexture = true;
    textureUnitId_ = unitId;
}

void ShopChefItemCol::OnClick_Action() {
    if (!isUnlocked || isSelected) return;
    if (auto* b = btnAction.get()) b->isEnabled(false);
    GameData::instance()->SetSelectedChef(unitId);
    if (onChanged) onChanged();
}
