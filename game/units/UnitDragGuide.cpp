/*
 * Shows or hides the guide and moves it to the x and z of the piece in hand, or else of the piece
 * set aside. Init must run first, because it stores the model and the authored height that later
 * moves reuse.
 */
#include "game/units/UnitDragGuide.h"

#include "core/scene/SceneObjectExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/model/GameModel.h"
#include "game/units/UnitBase.h"

void UnitDragGuide::Init(GameModel* model_) {
    model = model_;
    if (Engine::Transform* g = guideV.get()) posOutside.y = g->localPosition().y;
    gameObject()->SetActive(false);
}

void UnitDragGuide::UpdateGuide() {
    bool enabled = false;
    if (model) enabled = model->isItemMode() || (model->currUnit && !model->keepedUnit());
    UpdateGuide(enabled);
}

void UnitDragGuide::UpdateGuide(bool enabled) {
    // The object is toggled on a change only, but the position is refreshed on each enabled call,
    // so the guide follows a moving piece.
    if (enabled != visible) Tavix::SceneObjectExtension::ToggleActive(gameObject(), enabled);
    visible = enabled;
    if (!enabled) return;
    Engine::Transform* g = guideV.get();
    if (!g) return;
    UnitBase* unit = model ? model->currUnit.get() : nullptr;
    if (!unit && model) unit = model->keepedUnit();
    if (!unit) {
        g->localPosition(posOutside);
        return;
    }
    Engine::Vector3 p = unit->transform()->localPosition();
    pos = {p.x, posOutside.y, p.z};
    g->localPosition(pos);
}
