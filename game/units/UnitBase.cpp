#include "game/units/UnitBase.h"

#include "engine/core/GameObject.h"
#include "runtime/pool/ObjectPoolExtensions.h"

int UnitBase::HASH_ID = 1;
int UnitBase::ACTION_ID = 1;

std::string UnitBase::ToString() const {
    return std::string(gameObject() ? gameObject()->name() : std::string()) + "[" + std::to_string(x) + "," +
           std::to_string(y) + "]";
}

void UnitBase::PauseTween() { isPausedTween = true; }

void UnitBase::ResumeTween() { isPausedTween = false; }

void UnitBase::IncrActionId() {
    actionId = ACTION_ID;
    orderId = ACTION_ID;
    ++ACTION_ID;
}

void UnitBase::SetActionId(int actionId_, bool withOrderId) {
    actionId = actionId_;
    if (withOrderId) orderId = actionId_;
}

void UnitBase::SetSortingOrder(int order) { sortingOrder_ = order; }

void UnitBase::Release() {
    isPlayingTween = false;
    isPlayingAnim = false;
    isPausedTween = false;
    Tavix::ObjectPoolExtensions::Recycle(this);
}

void UnitBase::ResetInitialHash() {
    HASH_ID = 1;
    ACTION_ID = 1;
}
