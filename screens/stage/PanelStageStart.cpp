/*
 * Shows the goal's crate picture and level label, then holds the intro back until the scene-load
 * flag drops. OnStart and Update both lead to TryStartIntro, which sets isReady before playing so
 * that the intro starts once. The end of the animation closes the panel.
 */
#include "screens/stage/PanelStageStart.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UITexture.h"
#include "game/app/Game.h"
#include "game/data/GameData.h"
#include "ui/animation/AnimationEndListener.h"

namespace {
// How often a waiting panel looks at the scene-load flag while nothing else runs.
constexpr double kWaitPoll = 0.1;
}

void PanelStageStart::Init(int goal) {
    if (auto* t = texUnit.get()) t->texture(GameData::GetUnitTexture(UnitType::Block, goal));
    if (auto* l = lblLevel.get()) l->text(GameData::ConvertLevelToLabel(goal));
}

void PanelStageStart::OnStart() {
    started_ = true;
    TryStartIntro();
}

void PanelStageStart::Update() {
    if (!started_ || isReady) return;
    TryStartIntro();
}

void PanelStageStart::TryStartIntro() {
    if (isReady) return;
    if (Game::waitSceneLoaging) {
        // Unscaled time keeps this check coming even while the game's time scale is zero.
        Engine::World::Get().WakeAt(Engine::Time::unscaledTime() + kWaitPoll);
        return;
    }
    isReady = true;
    Engine::Ref<PanelStageStart> self(this);
    // The handle is checked when the intro ends, because the panel may be gone or already closing
    // by then.
    auto end = [self] {
        if (auto* p = self.get(); p && !p->willDispose()) p->Close(false);
    };
    if (auto* a = anim.get()) a->Play(end);
    else end();
}
