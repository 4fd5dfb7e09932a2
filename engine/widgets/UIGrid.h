#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/widgets/UIWidget.h"

namespace Engine {

// Lays its children out in cells, row by row (Horizontal) or column by column (Vertical).
class UIGrid : public Component {
public:
    enum class Arrangement { Horizontal = 0, Vertical = 1 };
    enum class Sorting { None = 0, Alphabetic = 1, Horizontal = 2, Vertical = 3, Custom = 4 };

    Arrangement arrangement = Arrangement::Horizontal;
    Sorting sorting = Sorting::None;
    // Where the block of cells sits relative to the grid's position.
    UIWidget::Pivot pivot = UIWidget::Pivot::TopLeft;
    // Cells per row (or column); 0 = one line.
    int maxPerLine = 0;
    float cellWidth = 200.0f;
    float cellHeight = 200.0f;
    bool hideInactive = true;
    // Lay out again at the next update.
    bool repositionNow = false;
    std::function<bool(Transform*, Transform*)> onCustomSort;
    std::function<void()> onReposition;

    // Children in layout order.
    std::vector<Transform*> GetChildList() const;
    void Reposition();

    void Start() override;
    void Update() override;
};

}  // namespace Engine
