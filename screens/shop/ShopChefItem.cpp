/*
 * Binds a row record to the row's cells.
 */
#include "screens/shop/ShopChefItem.h"

#include "engine/core/GameObject.h"
#include "screens/rewards/Visibility.h"
#include "screens/shop/ShopChefItemCol.h"

void ShopChefItem::SetData(std::shared_ptr<DataBase> d) {
    ScrollViewItemBase::SetData(d);
    realData = std::dynamic_pointer_cast<Data>(d);
    for (size_t k = 0; k < columns.size(); ++k) {
        ShopChefItemCol* col = columns[k].get();
        if (!col) continue;
        // With three cells and two ids, the third cell is hidden. A record of another type leaves
        // realData null and hides them all.
        bool used = realData && realData->columns.size() > k;
        Visibility::Set(col->gameObject(), used);
        if (used) col->Init(realData->columns[k], realData->onChanged);
    }
}
