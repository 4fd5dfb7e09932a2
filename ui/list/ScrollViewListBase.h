#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "ui/list/ScrollViewItemBase.h"

namespace Engine {
class GameObject;
class SpringPanel;
class Transform;
class UIButton;
class UICenterOnChild;
class UIPanel;
class UIScrollBar;
class UIScrollView;
}  // namespace Engine

namespace Tavix {

class Task;
class TaskRoutine;
class UIWrapContentExtend;

// A list of records shown in a clipped scroll view with a small pool of recycled items, however
// long the list is: as the view moves the wrap content moves an item that left one end to the
// other and the list hands it the record of its new slot. Record i stands at slot i of a
// horizontal list and slot -i of a vertical one. Optional extras: a scroll bar, page buttons, and
// per-frame scale and sideways-offset effects of the items.
class ScrollViewListBase : public Engine::Component {
public:
    using DataBase = ScrollViewItemBase::DataBase;
    using DataList = std::vector<std::shared_ptr<DataBase>>;

    enum class InitialFocusType { UseUICenterOnChild = 0, DirectMove = 1 };

    struct Config {
        std::string itemPrefabPath;
        std::shared_ptr<Engine::Prefab> itemPrefabRef;
        InitialFocusType initialFocusType = InitialFocusType::UseUICenterOnChild;
        int dataIndex = 0;
        // The reference when set, else the template at the path.
        std::shared_ptr<Engine::Prefab> itemPrefab() const;
    };

    // Authored.
    Engine::Ref<Engine::UIPanel> uiPanel;
    Engine::Ref<Engine::UIScrollView> scrollView;
    Engine::Ref<UIWrapContentExtend> wrapContent;
    Engine::Ref<Engine::UIScrollBar> scrollbar;
    Engine::Ref<Engine::UIButton> btnScrollUp;
    Engine::Ref<Engine::UIButton> btnScrollDn;
    Engine::Ref<Engine::Transform> maxDistanceMark;
    Engine::Ref<Engine::Transform> centerMark;
    // Entries per record row, for derived lists.
    int columns = 0;
    bool itemDistanceAct = false;
    float distLimit = 1.0f;
    bool itemScaleAct = false;
    float scaleMax = 1.0f;
    float scaleFactor = 1.0f;

    // State.
    Config config;
    std::shared_ptr<DataList> itemDataList;
    Engine::Vector3 originScrollViewLocalPos;
    bool ignoreSetData = false;
    int focusedDataIndex = -1;
    Engine::Ref<Engine::UICenterOnChild> uiCenterOnChild;
    Engine::Ref<Engine::SpringPanel> scrollbarSP;

    bool started() const { return started_; }
    void started(bool on) { started_ = on; }

    // Starts building the list (completes once the wrap content has laid itself out); nothing
    // for a null or empty list. The caller's list is shared, not copied.
    void Init(std::shared_ptr<DataList> list, const Config& cfg);
    void FocusItem(int dataIndex, bool isDirect);
    void SetDataList(std::shared_ptr<DataList> list, bool resetPos = false);
    // Throws std::out_of_range (changing nothing) when no record has the id.
    void RemoveData(int dataId);
    void UpdateData(const std::shared_ptr<DataBase>& record, bool focus);
    void ClearItems();
    const std::vector<Engine::Ref<ScrollViewItemBase>>& GetVisibleItems() const;
    void UpdateVisibleItems() { UpdateAllItem(); }
    void CenterOn(int dataId);
    void CenterOnDirectly(int dataId);
    void CenterOnPrev();
    void CenterOnNext();
    void SetDepth(int depth);
    void InitScrollBar();

    // For derived lists.
    virtual void OnBeforeCreatingItems() { ClearItems(); }
    virtual void OnFocusItem(ScrollViewItemBase* /*item*/) {}
    virtual int GetItemSize() const;
    virtual float GetItemHalfSize() const { return static_cast<float>(GetItemSize()) * 0.5f; }

    // Redraws every pool item from the list; throws std::out_of_range when an item's record id
    // is no longer in the list.
    void UpdateAllItem();
    // Throws std::out_of_range when no record has the id.
    const std::shared_ptr<DataBase>& GetData(int dataId) const;
    int GetDataIndex(int dataId) const;
    int GetVisibleItemCount() const;
    void UpdateScrollBar(bool directly);
    void UpdateScrollBar() { UpdateScrollBar(false); }

    // Geometry of the clip area, in the wrap content's space.
    bool IsVertical() const;
    float GetClipAreaSize() const;
    Engine::Vector3 GetClipAreaBL() const;
    Engine::Vector3 GetClipAreaTR() const;
    float GetClipAreaL() const { return GetClipAreaBL().x; }
    float GetClipAreaR() const { return GetClipAreaTR().x; }
    float GetClipAreaT() const { return GetClipAreaTR().y; }
    float GetClipAreaB() const { return GetClipAreaBL().y; }
    Engine::Vector3 GetCenterLocalPos() const;
    Engine::Vector3 GetItemVirtualLocalPos(int dataId) const;
    int GetItemIndex(int dataId) const;
    int GetMaxItemNum() const { return GetVisibleItemCount() + 4; }
    bool IsAllItemInClipArea() const;
    bool IsLastItemOutsideMin() const;
    void AttachToMax();

    // Moves the view along its axis in steps of at most one item size (so the wrap content
    // recycles on the way); a positive amount goes toward later records in a vertical list.
    void Move(float amount);
    void Move(Engine::Vector3 targetPos);
    void ResetPosition();
    void InitFocusDirect(int dataIndex);
    void InitFocusCenterOn(int dataIndex);
    void OnFocusItemObject(Engine::GameObject* item);

    // Scroll bar, page buttons and item effects.
    void OnScrollBarPressed(Engine::GameObject* go, bool isPressed);
    void OnScrollBarDragged(Engine::GameObject* go, Engine::Vector2 delta);
    void OnScrollBarChanged();
    void OnSpringPanelFinished_SB();
    void OnDragStarted_SB();
    void OnDragFinished_SB();
    void OnMomentumMove_SB();
    void OnStoppedMoving_SB();
    void OnClick_ScrollUp();
    void OnClick_ScrollDn();
    void StartAnimation();
    void StartScaleAnimation();
    void StopScaleAnimation();
    void StartDistanceAnimation();
    void StopDistanceAnimation();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void CreateItems();
    void OnUpdateListItem(Engine::GameObject* item, int realIndex, int dataIndex);

private:
    void CacheTransforms();
    TaskRoutine DoInit();
    Engine::Routine DoUpdateScrollBar();
    Engine::Routine DoScaleAnimation();
    Engine::Routine DoDistanceAnimation();
    // False (logged once) when the item size cannot lay out a list.
    bool HasItemSize() const;
    size_t count() const { return itemDataList ? itemDataList->size() : 0; }
    ScrollViewItemBase* PoolItem(size_t i) const;
    // Content length S = size x n, and the clip panel's view size V.
    float ContentLength() const;
    Engine::Vector2 ViewSize() const;
    Engine::Vector3 ScrollPos() const;
    void AfterItemsDestroyed();
    // Lets every spot of an item that takes a touch drag the list and turn it with the wheel.
    void ForwardDrags(Engine::GameObject* item) const;

    bool started_ = false;
    std::optional<std::vector<Engine::Ref<ScrollViewItemBase>>> itemList_;
    Engine::Ref<Engine::Transform> scrollViewTransform_;
    Engine::Ref<Engine::Transform> wrapContentTransform_;
    std::shared_ptr<Task> initTask_;
    Engine::RoutineHandle doScaleAnimation_;
    Engine::RoutineHandle doDistanceAnimation_;
    Engine::RoutineHandle taskUpdateScrollBar_;
    mutable bool sizeErrorLogged_ = false;
};

}  // namespace Tavix
