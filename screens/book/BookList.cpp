/*
 * Builds the book's entries from the highest level earned and starts the list at the first one.
 * Focus changes are passed to ListFocus together with the two callbacks.
 */
#include "screens/book/BookList.h"

#include <algorithm>
#include <limits>

#include "game/data/GameData.h"
#include "screens/lists/ListFocus.h"

void BookList::Init() {
    started(false);
    Config cfg;
    cfg.itemPrefabPath = itemPrefab;
    cfg.initialFocusType = InitialFocusType::DirectMove;
    cfg.dataIndex = 0;
    ScrollViewListBase::Init(GetBookDataList(), cfg);
}

std::shared_ptr<BookList::DataList> BookList::GetBookDataList() {
    GameData* data = GameData::instance();
    int m = std::max(data->GetEarnedUnitLevelMax(), 0);
    auto list = std::make_shared<DataList>();
    // A maximum of 3 gives ids 0 to 2 for levels 1 to 3, then id 3 for the locked level 4; a
    // maximum of 0 leaves just the locked level 1.
    for (int level = 1; level <= m; ++level)
        list->push_back(std::make_shared<BookItem::Data>(level - 1, level, data->GetEarnedUnitCount(level), false));
    // The highest level there is has no next level to show.
    if (m < std::numeric_limits<int>::max()) list->push_back(std::make_shared<BookItem::Data>(m, m + 1, 0, true));
    return list;
}

void BookList::OnFocusItem(Tavix::ScrollViewItemBase* item) {
    ListFocus::Report<BookItem::Data>(*this, item, curFocusDataId, onInitialize, onFocus);
}
