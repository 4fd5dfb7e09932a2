/*
 * Binds resource paths to builder functions and finishes the scrolling lists that such builders
 * make. Register adds the picture loader first, then the two list rows, then each panel together
 * with its key in the shared panel table. The header's List template creates the list object with
 * its component and passes both to FinishList, which builds the clip panel, scroll view and wrap
 * content below it and stores them in the component.
 */
#include "content/templates/MetaTemplates.h"

#include "content/templates/PictureTextures.h"
#include "engine/core/Resources.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIScrollView.h"
#include "ui/list/ScrollViewListBase.h"
#include "ui/list/UIWrapContentExtend.h"
#include "ui/navigation/PanelPrefabs.h"

using namespace Engine;

void MetaTemplates::Register() {
    struct Row {
        const char* key;
        const char* path;
        GameObject* (*build)();
    };
    const Row rows[] = {
        {"shop", "UI/PanelShop", &BuildShop},
        {"attend", "UI/PanelAttend", &BuildAttend},
        {"book", "UI/PanelBook", &BuildBook},
    };
    PictureTextures::Register();
    Resources::RegisterTemplate(kShopRow, &BuildShopChefItem);
    Resources::RegisterTemplate(kBookItem, &BuildBookItem);
    auto* table = Tavix::PanelPrefabs::instance();
    for (const Row& r : rows) {
        Resources::RegisterTemplate(r.path, r.build);
        if (!table->Get(r.key)) table->prefabs.push_back({r.key, r.path});  // an authored row stands
    }
}

void MetaTemplates::FinishList(Tavix::ScrollViewListBase* list, GameObject* go, int width, int height, int itemSize) {
    GameObject* clip = GameObject::Create("Scroll", go->transform());
    auto* panel = clip->AddComponent<UIPanel>();
    panel->clipping(UIPanel::Clipping::SoftClip);
    panel->clipSoftness({0, 8});
    panel->SetRect(0, 0, static_cast<float>(width), static_cast<float>(height));
    auto* view = clip->AddComponent<UIScrollView>();
    view->movement = UIScrollView::Movement::Vertical;
    view->contentPivot = UIWidget::Pivot::Top;
    view->disableDragIfFits = true;
    GameObject* wrapGo = GameObject::Create("Wrap", clip->transform());
    // Half an item below the top of the list: height 900 with items of 200 gives y 350, and an
    // item centred there reaches up to 450, half the list's height.
    wrapGo->transform()->localPosition({0, height / 2.0f - itemSize / 2.0f, 0});
    auto* wrap = wrapGo->AddComponent<Tavix::UIWrapContentExtend>();
    wrap->itemSize = itemSize;
    wrap->cullContent = false;
    list->uiPanel = Ref<UIPanel>(panel);
    list->scrollView = Ref<UIScrollView>(view);
    list->wrapContent = Ref<Tavix::UIWrapContentExtend>(wrap);
}
