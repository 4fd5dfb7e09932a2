/*
 * Collects the children, sorts them, gives each a cell and moves them so that the block sits on
 * the grid's origin as the pivot asks. Reposition does the whole job at once; Start runs it the
 * first time and Update runs it again when repositionNow is set.
 */
#include "engine/widgets/UIGrid.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Engine {

std::vector<Transform*> UIGrid::GetChildList() const {
    std::vector<Transform*> list;
    // Tests the child's own active flag, so an inactive grid can still be laid out with its active
    // children.
    for (Transform* t : transform()->children())
        if (!hideInactive || t->gameObject()->activeSelf()) list.push_back(t);
    switch (sorting) {
        case Sorting::Alphabetic:
            std::stable_sort(list.begin(), list.end(),
                             [](Transform* a, Transform* b) { return a->gameObject()->name() < b->gameObject()->name(); });
            break;
        case Sorting::Horizontal:
            std::stable_sort(list.begin(), list.end(),
                             [](Transform* a, Transform* b) { return a->localPosition().x < b->localPosition().x; });
            break;
        // Larger y comes first, so the list runs from top to bottom. The stable sort keeps
        // children at equal heights in their hierarchy order.
        case Sorting::Vertical:
            std::stable_sort(list.begin(), list.end(),
                             [](Transform* a, Transform* b) { return a->localPosition().y > b->localPosition().y; });
            break;
        case Sorting::Custom:
            if (onCustomSort) std::stable_sort(list.begin(), list.end(), onCustomSort);
            break;
        case Sorting::None: break;
    }
    return list;
}

void UIGrid::Reposition() {
    // Cleared before the work, so an onReposition handler can set it again to request another pass
    // at the next update.
    repositionNow = false;
    auto list = GetChildList();
    int n = static_cast<int>(list.size());
    int perLine = maxPerLine > 0 ? maxPerLine : std::max(1, n);
    int x = 0, y = 0, maxX = 0, maxY = 0;
    std::vector<std::pair<int, int>> cells;
    cells.reserve(list.size());
    for (int i = 0; i < n; ++i) {
        cells.push_back({x, y});
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
        if (arrangement == Arrangement::Horizontal) {
            // Without a positive maxPerLine the line never wraps. With maxPerLine 2, five children
            // get cells (0,0), (1,0), (0,1), (1,1), (0,2).
            if (++x >= perLine && maxPerLine > 0) x = 0, ++y;
        } else {
            if (++y >= perLine && maxPerLine > 0) y = 0, ++x;
        }
    }
    // Shift the block so the pivot of its cell centres lands on the grid's origin.
    Vector2 po = UIWidget::PivotOffset(pivot);
    // Spans run between cell centres, hence maxX and not maxX + 1. For those five cells of 200 by
    // 200 and a pivot offset of (0.5, 0.5), fx is -100 and fy is 200.
    float fx = -po.x * static_cast<float>(maxX) * cellWidth;
    float fy = (1.0f - po.y) * static_cast<float>(maxY) * cellHeight;
    for (int i = 0; i < n; ++i) {
        Transform* t = list[static_cast<size_t>(i)];
        Vector3 p = t->localPosition();
        t->localPosition({fx + cells[static_cast<size_t>(i)].first * cellWidth,
                          fy - cells[static_cast<size_t>(i)].second * cellHeight, p.z});
    }
    if (onReposition) onReposition();
}

void UIGrid::Start() { Reposition(); }

void UIGrid::Update() {
    if (repositionNow) Reposition();
}

}  // namespace Engine
