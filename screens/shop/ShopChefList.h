#pragma once
#include <functional>
#include <memory>
#include <string>

#include "screens/shop/ShopChefItem.h"
#include "ui/list/ScrollViewListBase.h"

// The shop's grid of every chef, `columns` to a row, opening on the row of the selected chef.
class ShopChefList : public Tavix::ScrollViewListBase {
public:
    std::function<void(const ShopChefItem::Data&)> onInitialize;
    std::function<void(const ShopChefItem::Data&)> onFocus;
    // --- authored: the row template's resource path ---
    std::string itemPrefab;
    int curFocusDataId = -1;

    void Init();
    std::shared_ptr<DataList> GetUnitDataList();
    void OnFocusItem(Tavix::ScrollViewItemBase* item) override;
    void OnChanged_ItemState();
    void OnAddedNewUnit();
    // The row that holds a chef (row 0 for an id missing from the table).
    int RowOf(int chefId) const;

private:
    // A list authored without columns still lays its chefs out one to a row.
    size_t ColumnCount() const { return columns > 0 ? static_cast<size_t>(columns) : 1; }
};
