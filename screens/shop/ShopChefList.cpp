/*
 * Cuts the chef table into rows and keeps the list on the row that matters. Init builds the
 * records and opens at the selected chef; each record carries a callback that updates the whole
 * list after a tap. RowOf and GetUnitDataList must divide by the same ColumnCount, or focus would
 * land on the wrong row.
 */
#include "screens/shop/ShopChefList.h"

#include <algorithm>

#include "game/data/GameData.h"
#include "game/settings/Constants.h"
#include "screens/lists/ListFocus.h"

void ShopChefList::Init() {
    started(false);
    Config cfg;
    cfg.itemPrefabPath = itemPrefab;
    cfg.initialFocusType = InitialFocusType::DirectMove;
    cfg.dataIndex = RowOf(GameData::instance()->GetSelectedChef());
    ScrollViewListBase::Init(GetUnitDataList(), cfg);
}

int ShopChefList::RowOf(int chefId) const {
    const auto& ids = Constants::CHEF_IDS_WITH_DEFAULT;
    auto it = std::find(ids.begin(), ids.end(), chefId);
    if (it == ids.end()) return 0;
    // With 3 columns, the chef at table index 7 is in row 7 / 3 = 2.
    return static_cast<int>(static_cast<size_t>(it - ids.begin()) / ColumnCount());
}

std::shared_ptr<ShopChefList::DataList> ShopChefList::GetUnitDataList() {
    const auto& ids = Constants::CHEF_IDS_WITH_DEFAULT;
    const size_t cols = ColumnCount();
    auto rows = std::make_shared<DataList>();
    Engine::Ref<ShopChefList> self(this);
    for (size_t r = 0; r * cols < ids.size(); ++r) {
        auto row = std::make_shared<ShopChefItem::Data>(static_cast<int>(r));
        // The min stops a short last row at the table's end: 7 ids in 3 columns give rows of 3, 3
        // and 1.
        for (size_t i = r * cols; i < std::min(ids.size(), r * cols + cols); ++i) row->columns.push_back(ids[i]);
        row->onChanged = [self] {
            if (auto* l = self.get()) l->OnChanged_ItemState();
        };
        rows->push_back(row);
    }
    return rows;
}

void ShopChefList::OnFocusItem(Tavix::ScrollViewItemBase* item) {
    ListFocus::Report<ShopChefItem::Data>(*this, item, curFocusDataId, onInitialize, onFocus);
}

void ShopChefList::OnChanged_ItemState() { UpdateAllItem(); }

void ShopChefList::OnAddedNewUnit() {
    const std::vector<int>& fresh = GameData::instance()->GetNewChefs();
    UpdateAllItem();
    if (fresh.empty()) return;
    // With several new chefs, the last one in the list decides the row.
    FocusItem(RowOf(fresh.back()), true);
}
