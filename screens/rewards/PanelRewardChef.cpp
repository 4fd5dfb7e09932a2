/*
 * Gives the player a chef during Init and shows its thumbnail; the select button then makes that
 * chef the chosen one and closes the panel. The click uses the unitId stored by Init, so Init has
 * to come first.
 */
#include "screens/rewards/PanelRewardChef.h"

#include <algorithm>
#include <vector>

#include "core/collections/ListExtension.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UITexture.h"
#include "game/data/GameData.h"
#include "game/settings/Constants.h"

void PanelRewardChef::Init(const ProductInfo& product_) {
    VPanelCompleteBuy::Init(product_);
    int id = product_.id;
    // Id 0 asks for a draw: the candidates are the CHEF_IDS missing from the owned list, so a chef
    // the player already has is not drawn while others remain.
    if (id == 0) {
        const std::vector<int>& owned = GameData::instance()->GetChefs();
        std::vector<int> notOwned;
        for (int c : Constants::CHEF_IDS)
            if (std::find(owned.begin(), owned.end(), c) == owned.end()) notOwned.push_back(c);
        id = Tavix::ListExtension::Choice(notOwned);
    }
    Init(id);
}

void PanelRewardChef::Init(int id) {
    unitId = id;
    // Added directly, not through the reward queue, so this does not wait for the panel to close.
    GameData::instance()->AddChef(id);
    if (auto* t = texChef.get()) t->texture(GameData::GetChefThumbnail(id));
}

void PanelRewardChef::OnStart() {
    VPanelCompleteBuy::OnStart();
    if (auto* b = btnSelect.get()) {
        Engine::Ref<PanelRewardChef> self(this);
        b->onClick.emplace_back([self] {
            if (auto* p = self.get()) p->OnClick_Select();
        });
    }
}

void PanelRewardChef::OnClick_Select() {
    GameData::instance()->SetSelectedChef(unitId);
    Close(false);
}
