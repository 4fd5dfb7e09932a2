#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "ui/list/ScrollViewItemBase.h"

class ShopChefItemCol;

// One row of the shop's chef grid: a cell per grid column.
class ShopChefItem : public Tavix::ScrollViewItemBase {
public:
    // A row's record: the chef ids of the row in table order and the refresh of the whole list.
    class Data : public DataBase {
    public:
        explicit Data(int id) : DataBase(id) {}
        std::vector<int> columns;
        std::function<void()> onChanged;
    };

    // --- authored ---
    std::vector<Engine::Ref<ShopChefItemCol>> columns;

    std::shared_ptr<Data> realData;

    void SetData(std::shared_ptr<DataBase> d) override;
};
