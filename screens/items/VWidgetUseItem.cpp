/*
 * Ties an item button to the stored count of its item. Listen subscribes to the value named by
 * DataKey, each change reaches OnDataChanged, and StopListening undoes the subscription; a click
 * on an owned item goes out through _onUse.
 */
#include "screens/items/VWidgetUseItem.h"

#include "engine/core/GameObject.h"
#include "game/analytics/AnalyticHelper.h"
#include "game/data/GameData.h"

namespace {

using InGame = AnalyticHelper::InGameActions;

void ReportInGame(InGame action) {
    AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::INGAME_ACTION, action);
}

}  // namespace

void VWidgetUseItem::Init(Predicate canUse_) {
    // An empty predicate becomes one that allows everything, since calling an empty std::function
    // throws.
    canUse = canUse_ ? std::move(canUse_) : Predicate([](ProductItemType) { return true; });
}

std::string VWidgetUseItem::DataKey(ProductItemType t) {
    return t == ProductItemType::levelUp ? "ITEM_LEVEL_UP" : "ITEM_BOMB";
}

bool VWidgetUseItem::owned() const { return GameData::instance()->HasItem(type); }

void VWidgetUseItem::Listen() {
    // Drops an earlier subscription, so calling Listen again neither doubles the callbacks nor
    // leaves an old key followed.
    StopListening();
    data_ = GameData::instance()->GetData(DataKey(type));
    if (data_) data_->AddOnValueChanged(Tavix::ValueChangedDelegate(this, &VWidgetUseItem::OnValueChanged));
}

void VWidgetUseItem::StopListening() {
    if (data_) data_->RemoveOnValueChanged(Tavix::ValueChangedDelegate(this, &VWidgetUseItem::OnValueChanged));
    data_.reset();
}

void VWidgetUseItem::OnValueChanged(const Tavix::DataValue&, const Tavix::DataValue&) {
    if (!gameObject() || isDestroyed()) {
        StopListening();
        return;
    }
    OnDataChanged();
}

void VWidgetUseItem::OnClick_Use() {
    bool bomb = type == ProductItemType::bomb;
    ReportInGame(bomb ? InGame::click_bomb : InGame::click_levelup);
    // The click is reported even with nothing owned; the use is not.
    if (!owned()) return;
    ReportInGame(bomb ? InGame::use_bomb : InGame::use_levelup);
    _onUse.Dispatch(type);
}

void VWidgetUseItem::OnDestroy() { StopListening(); }
