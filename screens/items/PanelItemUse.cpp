/*
 * Lets the player aim the current item and hands the chosen piece back as the close result. Init
 * takes the model, fits the buttons and message to its current item and starts listening for taps.
 * A tap travels from OnGesture_SimpleTap through PickCell, which finds the touch cell, to
 * OnTapObject, which reads coordinates from the cell's name and calls the bomb or shuffle handler.
 * The model's currItemType decides the look and the handler, while targeting_ says whether taps
 * count.
 */
#include "screens/items/PanelItemUse.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UIWidget.h"
#include "game/analytics/AnalyticHelper.h"
#include "game/data/GameData.h"
#include "game/environment/GameEnvironment.h"
#include "game/model/GameModel.h"
#include "game/units/UnitBase.h"
#include "screens/options/MenuBind.h"

namespace {

using InGame = AnalyticHelper::InGameActions;

// The whole text must be one number that fits an int: "12" gives 12, while "", "3a" and "+3" fail.
// `out` may already be changed on failure, as "3a" stores 3 first.
bool ParseInt(std::string_view text, int& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

void PanelItemUse::OnAwake() {
    for (auto& b : backdrops)
        if (auto* go = b.get()) SetBackdrop(go, false);
}

void PanelItemUse::Init(GameModel* model_) {
    // Stored first, since both updates below read the item type from it.
    model = model_;
    UpdateButtons();
    UpdateMessage();
    if (model) model->SetKeepedUnit();
    StartListening();
}

void PanelItemUse::UpdateButtons() {
    bool bomb = model && model->currItemType() == ProductItemType::bomb;
    bool levelUp = model && model->currItemType() == ProductItemType::levelUp;
    MenuBind::SetShown(btnItemBomb, bomb);
    MenuBind::SetShown(widItemBombDisabled, !bomb);
    MenuBind::SetShown(btnItemLevelUp, levelUp);
    MenuBind::SetShown(widItemLevelUpDisabled, !levelUp);
}

void PanelItemUse::UpdateMessage() {
    if (!model) return;
    ProductItemType t = model->currItemType();
    // Any other item type leaves the message and focus as they were.
    if (t != ProductItemType::bomb && t != ProductItemType::levelUp) return;
    bool levelUp = t == ProductItemType::levelUp;
    MenuBind::SetShown(widMessageLevelUp, levelUp);
    MenuBind::SetShown(widItemLevelUpFocus, levelUp);
    MenuBind::SetShown(widMessageBomb, !levelUp);
    MenuBind::SetShown(widItemBombFocus, !levelUp);
}

void PanelItemUse::OnStart() {
    MenuBind::Click(btnClose, this, "OnClick_Close", &PanelItemUse::OnClick_Close);
    MenuBind::Click(btnItemBomb, this, "OnClick_ItemBomb", &PanelItemUse::OnClick_ItemBomb);
    MenuBind::Click(btnItemLevelUp, this, "OnClick_ItemLevelUp", &PanelItemUse::OnClick_ItemLevelUp);
    // The look of the other item is a button of its own: a tap there switches items.
    auto bindLook = [this](const Engine::Ref<Engine::UIWidget>& look, void (PanelItemUse::*fn)(), const char* name) {
        if (auto* w = look.get())
            if (auto* b = w->gameObject()->GetComponent<Engine::UIButton>())
                Engine::EventDelegate::Add(b->onClick, Engine::EventDelegate::Bind(this, name, fn));
    };
    // Each look is shown only while its item is not in use, so a tap on it ends in SwitchTo
    // instead of cancelling.
    bindLook(widItemBombDisabled, &PanelItemUse::OnClick_ItemBomb, "OnClick_ItemBomb");
    bindLook(widItemLevelUpDisabled, &PanelItemUse::OnClick_ItemLevelUp, "OnClick_ItemLevelUp");
}

void PanelItemUse::OnClick_Close() { CancelAndClose(); }

void PanelItemUse::OnClick_ItemBomb() {
    if (model && model->currItemType() == ProductItemType::bomb) CancelAndClose();
    else SwitchTo(ProductItemType::bomb);
}

void PanelItemUse::OnClick_ItemLevelUp() {
    if (model && model->currItemType() == ProductItemType::levelUp) CancelAndClose();
    else SwitchTo(ProductItemType::levelUp);
}

void PanelItemUse::SwitchTo(ProductItemType type) {
    if (!model || willDispose()) return;
    // Only to an item the player owns and the board can take; otherwise the tap is ignored.
    if (!GameData::instance()->HasItem(type) || !model->CanUseItem(type)) return;
    // The model changes item first, because both refreshes read currItemType. The tap subscription
    // stays as it is.
    model->EnterItemMode(type);
    UpdateButtons();
    UpdateMessage();
}

void PanelItemUse::StartListening() {
    if (targeting_) return;
    // Set before the World check, so OnTapObject accepts a cell passed to it directly even where
    // there is no gesture input.
    targeting_ = true;
    if (!Engine::World::Exists()) return;
    Engine::Ref<PanelItemUse> self(this);
    tapSubscription_ = Engine::InputSystem::Get().gestures().Listen(Engine::GestureType::SimpleTap,
                                                                    [self](const Engine::Gesture& g) {
                                                                        if (auto* p = self.get()) p->OnGesture_SimpleTap(g);
                                                                    });
}

void PanelItemUse::StopListening() {
    targeting_ = false;
    tapSubscription_.Reset();
}

Engine::GameObject* PanelItemUse::PickCell(Engine::Vector2 screenPos) {
    GameEnvironment* e = env.get();
    if (!e && Engine::World::Exists()) {
        e = Engine::World::Get().FindObjectOfType<GameEnvironment>();
        // Kept for later taps, so the scene is searched only while env is empty.
        env = e;
    }
    Engine::GameObject* cells = e ? e->widTouchCells.get() : nullptr;
    Engine::Transform* camRoot = e ? e->cameraRoot.get() : nullptr;
    auto* cam = camRoot ? camRoot->gameObject()->GetComponentInChildren<Engine::Camera>() : nullptr;
    if (!cells || !cells->activeInHierarchy() || !cam) return nullptr;
    Engine::Vector3 p = cam->ScreenToWorldPoint({screenPos.x, screenPos.y, 0});
    // A cell reaches half its size each way from its centre, in world units: with a _cellSize of
    // 100, a cell at x 200 takes 150 to 250. Both edges count, so a tap exactly between two cells
    // goes to the earlier child.
    float half = e->_cellSize * 0.5f;
    for (int i = 0, n = cells->childCount(); i < n; ++i) {
        Engine::GameObject* c = cells->childAt(i);
        if (!c->activeInHierarchy()) continue;
        Engine::Vector3 q = c->transform()->position();
        if (std::fabs(p.x - q.x) <= half && std::fabs(p.y - q.y) <= half) return c;
    }
    return nullptr;
}

void PanelItemUse::OnGesture_SimpleTap(const Engine::Gesture& gesture) { OnTapObject(PickCell(gesture.position)); }

void PanelItemUse::OnTapObject(Engine::GameObject* picked) {
    if (!picked || !model || !isTargeting() || willDispose()) return;
    const std::string& name = picked->name();
    size_t sep = name.find('_');
    // Exactly one underscore is allowed: "3_5" gives x 3 and y 5, while "3_5_1" is ignored.
    if (sep == std::string::npos || name.find('_', sep + 1) != std::string::npos) return;
    int x = 0, y = 0;
    if (!ParseInt(std::string_view(name).substr(0, sep), x) || !ParseInt(std::string_view(name).substr(sep + 1), y))
        return;
    // The shuffle ignores x and y, yet the tap must still land on a properly named cell.
    if (model->currItemType() == ProductItemType::levelUp) OnUse_Shuffle();
    else OnUse_Bomb(x, y);
}

void PanelItemUse::CloseWith(UnitBase* target) {
    // Taps end before the close begins, so a second one cannot replace the target.
    StopListening();
    SetCloseResult(target);
    Close(true);
}

void PanelItemUse::OnUse_Bomb(int x, int y) {
    UnitBase* unit = model ? model->GetUnit(x, y) : nullptr;
    if (!unit || unit == model->keepedUnit()) return;
    if (unit->type() != UnitType::Block && unit->type() != UnitType::LevelUpTop) return;
    CloseWith(unit);
}

void PanelItemUse::OnUse_Shuffle() {
    UnitBase* first = nullptr;
    if (model)
        for (auto& u : model->units)
            if ((first = u.get())) break;
    // The shuffle has no target of its own; the first piece present is passed instead, because a
    // null result means cancelled.
    CloseWith(first);
}

void PanelItemUse::OnUse_LevelUp(int x, int y) {
    UnitBase* unit = model ? model->GetUnit(x, y) : nullptr;
    if (!unit || unit == model->keepedUnit() || unit->type() != UnitType::Block) return;
    CloseWith(unit);
}

void PanelItemUse::CancelAndClose() {
    // A panel already closing keeps its result, and the cancel is not reported again.
    if (willDispose()) return;
    bool levelUp = model && model->currItemType() == ProductItemType::levelUp;
    AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::INGAME_ACTION,
                                       levelUp ? InGame::cancel_levelup : InGame::cancel_bomb);
    StopListening();
    // The cast gives the null the same type, UnitBase*, that CloseWith passes as a result.
    SetCloseResult(static_cast<UnitBase*>(nullptr));
    Close();
}

void PanelItemUse::GoBack() { CancelAndClose(); }

// Covers a close that went through neither CloseWith nor CancelAndClose.
void PanelItemUse::OnBeforeClosing() { StopListening(); }
