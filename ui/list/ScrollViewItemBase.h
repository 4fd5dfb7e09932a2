#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"

namespace Engine {
class Transform;
}

namespace Tavix {

class ScrollViewListBase;

// A pooled item of a recycled list; derived items draw their record in SetData.
class ScrollViewItemBase : public Engine::Component {
public:
    // The record base: its id identifies it within its list.
    class DataBase {
    public:
        explicit DataBase(int id) : dataId(id) {}
        virtual ~DataBase() = default;
        int dataId;
    };

    int wrapIndex = 0;
    // Its local x (as an absolute value) is the item's largest sideways offset.
    Engine::Ref<Engine::Transform> moveLimitMark;
    Engine::Ref<ScrollViewListBase> scrollView;
    std::vector<Engine::Ref<Engine::Transform>> children;
    std::vector<Engine::Vector3> childrenOriginLocalPos;
    float moveLimit = 0.0f;
    float curMoveX = 0.0f;

    const std::shared_ptr<DataBase>& data() const { return data_; }
    void data(std::shared_ptr<DataBase> d) { data_ = std::move(d); }

    virtual void OnBeforeDestroy() {}
    // Stores the record; derived items draw it and call this.
    virtual void SetData(std::shared_ptr<DataBase> d) { data_ = std::move(d); }
    // Default: the scale target's local scale becomes (scale, scale, scale).
    virtual void SetScale(float scale);
    virtual Engine::Transform* GetScaleTarget();
    virtual void SetFocus(bool /*focus*/) {}

    void Init(int index, ScrollViewListBase* owner);
    // The record's id; -1 without a record.
    int GetDataId() const { return data_ ? data_->dataId : -1; }
    // Stores the record without drawing it.
    void SetBaseData(std::shared_ptr<DataBase> d) { data_ = std::move(d); }
    void MoveVisualToLeft(float rate) { MoveVisual(-moveLimit * rate); }
    void MoveVisualToRight(float rate) { MoveVisual(moveLimit * rate); }

    // Shifts the recorded children sideways by `distance` from where they were recorded.
    virtual void MoveVisual(float distance);

private:
    std::shared_ptr<DataBase> data_;
};

}  // namespace Tavix
