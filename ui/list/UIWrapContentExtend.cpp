/*
 * Adds a bounds setting to each wrapping pass and can rebuild the child list without destroyed
 * transforms.
 */
#include "ui/list/UIWrapContentExtend.h"

#include "engine/core/Transform.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIScrollView.h"

namespace Tavix {

void UIWrapContentExtend::WrapContent() {
    UIWrapContent::WrapContent();
    // Set after the base pass so that this value is the one that stays.
    if (auto* sv = scrollView()) sv->restrictWithinPanel = true;
}

void UIWrapContentExtend::RefreshChildren() {
    children_.clear();
    if (!transform()) return;
    for (Engine::Transform* t : transform()->children())
        if (t && !t->isDestroyed()) children_.push_back(t);
}

}  // namespace Tavix
