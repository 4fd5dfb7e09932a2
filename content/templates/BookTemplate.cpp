// The collection book: a page holding one entry per crate level made, with its picture, label
// and how many were made, and a locked entry for the next level.
#include "content/templates/MetaTemplates.h"
#include "content/templates/PanelKit.h"
#include "engine/core/Transform.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"
#include "engine/widgets/UITexture.h"
#include "engine/widgets/UIWidget.h"
#include "screens/book/BookItem.h"
#include "screens/book/BookList.h"
#include "screens/book/PanelBook.h"

using namespace Engine;

namespace {
// Used both as the height of an entry and as the row height given to the list, so the two cannot
// drift apart. The pictures are 200 high, which leaves a gap of 10.
constexpr int kItemHeight = 210;
}

GameObject* MetaTemplates::BuildBookItem() {
    GameObject* root = GameObject::Create("BookItem");
    // Kept inactive while its parts are made and its references filled, so BookItem is not
    // switched on half wired.
    root->SetActive(false);
    root->AddComponent<UIWidget>()->SetDimensions(840, kItemHeight);
    auto* item = root->AddComponent<BookItem>();
    // The texts and the crate are children of this sprite, so switching widNormal off hides the
    // whole entry at once.
    Transform* normal = PanelKit::Sprite(root->transform(), "Normal", "Book_entry", 840, 200, {}, 1)->transform();
    item->texUnit = Ref<UITexture>(PanelKit::Texture(normal, "Crate", 150, 150, {-310, 4, 0}, 2));
    item->lblLevel = Ref<UILabel>(PanelKit::Label(normal, "Level", "2", 64, {40, 26, 0}, 3, PanelKit::Brown(), 500));
    PanelKit::Label(normal, "CountTitle", "@book.count", 32, {-20, -44, 0}, 3, PanelKit::Brown(), 300);
    item->lblCount = Ref<UILabel>(PanelKit::Label(normal, "Count", "0", 40, {250, -44, 0}, 3, PanelKit::Brown(), 260));
    // Covers the same area at the same order as the normal view, so the two overlap unless one of
    // them is switched off.
    Transform* locked = PanelKit::Sprite(root->transform(), "Locked", "Book_entry_locked", 840, 200, {}, 1)->transform();
    PanelKit::Label(locked, "Text", "@book.locked", 44, {70, 0, 0}, 3, PanelKit::White(), 560);
    item->widNormal = Ref<GameObject>(normal->gameObject());
    item->widLocked = Ref<GameObject>(locked->gameObject());
    root->SetActive(true);  // the list shows its items as they are made
    return root;
}

GameObject* MetaTemplates::BuildBook() {
    GameObject* root;
    auto* panel = PanelKit::Root<PanelBook>("PanelBook", root);
    Transform* win = PanelKit::Window(root);
    PanelKit::Sprite(win, "Page", "Book_page", 980, 1640, {0, -30, 0}, 0);
    PanelKit::Ribbon(win, "@book.title", 640, {0, 790, 0});
    panel->btnClose = Ref<UIButton>(PanelKit::CloseX(win, {430, 760, 0}, 6));
    auto* list = MetaTemplates::List<BookList>(win, 880, 1420, {0, -60, 0}, kItemHeight);
    // The list gets the path of the entry template, not an object, so kBookItem must be registered
    // for the list to make its rows.
    list->itemPrefab = kBookItem;
    panel->scrollView = Ref<BookList>(list);
    return root;
}
