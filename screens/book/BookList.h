#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "screens/book/BookItem.h"
#include "ui/list/ScrollViewListBase.h"

namespace Engine {
class GameObject;
}

// The collection book's list: every crate level made so far, then the locked next level.
class BookList : public Tavix::ScrollViewListBase {
public:
    // --- authored: the item template's resource path ---
    std::string itemPrefab;
    Engine::Ref<Engine::GameObject> dragPanel;

    int curFocusDataId = -1;
    std::function<void(const BookItem::Data&)> onInitialize;
    std::function<void(const BookItem::Data&)> onFocus;

    void Init();
    static std::shared_ptr<DataList> GetBookDataList();
    void OnFocusItem(Tavix::ScrollViewItemBase* item) override;
};
