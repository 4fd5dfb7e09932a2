#pragma once
#include <functional>
#include <memory>

#include "ui/list/ScrollViewListBase.h"

// The focus report of the game's recycled lists: once per change of the focused record, the
// record goes to onInitialize while the list is still starting and then to onFocus.
struct ListFocus final {
    ListFocus() = delete;

    template <class Data>
    static void Report(const Tavix::ScrollViewListBase& list, Tavix::ScrollViewItemBase* item, int& curFocusDataId,
                       const std::function<void(const Data&)>& onInitialize,
                       const std::function<void(const Data&)>& onFocus) {
        if (!item || item->GetDataId() == curFocusDataId) return;
        curFocusDataId = item->GetDataId();
        auto record = std::dynamic_pointer_cast<Data>(item->data());
        if (!record) return;
        // Copies: a handler may clear the callbacks while it runs.
        if (auto init = onInitialize; !list.started() && init) init(*record);
        if (auto focus = onFocus; focus) focus(*record);
    }
};
