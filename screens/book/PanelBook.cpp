#include "screens/book/PanelBook.h"

#include "engine/widgets/UIButton.h"
#include "screens/book/BookList.h"

void PanelBook::OnStart() {
    Engine::Ref<PanelBook> self(this);
    if (auto* b = btnClose.get())
        b->onClick.emplace_back([self] {
            if (auto* p = self.get()) p->Close(false);
        });
    BookList* list = scrollView.get();
    if (!list) return;
    list->SetDepth(panelDepth + 2);
    Engine::Ref<BookList> listRef(list);
    // The first focus report only marks the list as shown; later ones need no handling.
    auto once = [listRef](const BookItem::Data&) {
        if (auto* l = listRef.get()) {
            l->onInitialize = nullptr;
            l->onFocus = nullptr;
        }
    };
    list->onInitialize = once;
    list->onFocus = once;
    list->Init();
}
