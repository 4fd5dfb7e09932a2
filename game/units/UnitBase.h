#pragma once
#include <string>

#include "engine/core/Component.h"
#include "game/model/UnitData.h"
#include "game/model/UnitType.h"

class GameModel;

// The component every board piece carries: kind, level, cell and identity. The board model reads
// these; the kinds derive from it and answer their own type.
class UnitBase : public Engine::Component {
public:
    // Shared by all pieces: the next hash and the next action id, both from 1.
    static int HASH_ID;
    static int ACTION_ID;

    int level = 0;
    int hash = 0;
    int x = 0;
    int y = 0;
    float dragLimitLeft = 0.0f;
    float dragLimitRight = 0.0f;
    int actionId = 0;
    int orderId = 0;
    bool isDirty = false;
    // The board the piece stands on; the model outlives every piece it holds.
    GameModel* model = nullptr;
    bool isPlayingTween = false;
    bool isPlayingAnim = false;
    bool isPausedTween = false;
    float tweenMoveElapsed = 0.0f;
    int bottom = 0;
    float bottomY = 0.0f;

    virtual std::string ToString() const;
    virtual UnitType type() const = 0;
    virtual void PauseTween();
    virtual void ResumeTween();

    bool isMoving() const { return isPlayingTween || isPlayingAnim; }
    bool isCoinOrChest() const { return type() == UnitType::Coin || type() == UnitType::Chest; }
    bool isDraggable() const {
        UnitType t = type();
        return t == UnitType::Block || t == UnitType::Bomb || t == UnitType::LevelUp;
    }

    // Takes the next action id as both action id and order id.
    void IncrActionId();
    void SetActionId(int actionId_, bool withOrderId);
    void SetOrderId(int orderId_) { orderId = orderId_; }
    void SetDirty(bool dirty) { isDirty = dirty; }
    // Draw order of the piece's sprites and label as one group.
    void SetSortingOrder(int order);
    int sortingOrder() const { return sortingOrder_; }

    UnitData ToUnitData() const { return UnitData(type(), level, x, y); }

    // Stops the piece's motion and returns it to its pool.
    void Release();

    static void ResetInitialHash();
    static void ResetActionId(int actionId_) { ACTION_ID = actionId_; }

private:
    int sortingOrder_ = 0;
};
