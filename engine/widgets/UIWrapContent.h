#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Engine {

class UIPanel;
class UIScrollView;

// Lays its children out one item size apart along the scroll view's axis and, as the view
// moves, moves a child that left one end of the covered stretch to the free slot at the other
// end, reporting it through onInitializeItem. Horizontal lists use slots 0, 1, 2 ... to the
// right (x = slot * itemSize); vertical lists slots 0, -1, -2 ... downward (y = slot * itemSize).
class UIWrapContent : public Component {
public:
    // (child object, its index among the sorted children, slot index)
    using OnInitializeItem = std::function<void(GameObject*, int, int)>;

    int itemSize = 100;
    // Deactivate children outside the clip region.
    bool cullContent = true;
    // Slots that may be used; equal bounds mean no limit.
    int minIndex = 0;
    int maxIndex = 0;
    // Leave inactive children out.
    bool hideInactive = false;
    OnInitializeItem onInitializeItem;

    // Sorts the children by name and lays them out at slots 0, 1, 2 ...
    void SortAlphabetically();
    // Sorts the children by their position along the axis and lays them out the same way.
    void SortBasedOnScrollMovement();
    // Recycles the children that left the covered stretch.
    virtual void WrapContent();

    void Start() override;
    void OnDestroy() override;

protected:
    // Set until the first layout is done.
    bool firstTime() const { return firstTime_; }
    UIScrollView* scrollView() const { return scroll_.get(); }
    UIPanel* panel() const { return panel_.get(); }
    bool CacheScrollView();
    void ResetChildPositions();
    void UpdateItem(Transform* item, int index);
    bool isHorizontal() const { return horizontal_; }

    std::vector<Transform*> children_;

private:
    bool firstTime_ = true;
    bool horizontal_ = false;
    Ref<UIScrollView> scroll_;
    Ref<UIPanel> panel_;
    int clipHook_ = 0;
};

}  // namespace Engine
