/*
 * Drives what the player sees around the board: the guest, the chef's preview, the theme, the
 * effects, the combo, the chest timer and the game-over overlay. Scene references are tested
 * before use, so an unassigned one mostly turns its call into a no-op. The combo count grows from
 * outside, picks the merge effect's size and sound, and is announced and zeroed by UpdateCombo.
 * UpdateChestTime counts frame time down and raises the chest signal. Spawned particle effects
 * stay in vfxList until RemoveVfx or ClearVfx takes them out, while the combo and score messages
 * are not listed there.
 */
#include "game/environment/GameEnvironment.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/math/MathUtil.h"
#include "core/scene/TransformExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/effects/PrefabPool.h"
#include "game/effects/VfxParticleBase.h"
#include "game/effects/VfxUIComboShow.h"
#include "game/effects/VfxUIScorePlus.h"
#include "game/environment/GoalUnit.h"
#include "game/environment/NextUnit.h"
#include "game/units/UnitBase.h"
#include "runtime/pool/PrefabUtil.h"
#include "ui/effects/ShakeEffect.h"
#include "ui/sound/SoundUtil.h"
#include "ui/widgets/WidgetUtil.h"

using Engine::Vector3;

namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& r, bool on) {
    if (Engine::GameObject* go = r.get()) go->SetActive(on);
}

}  // namespace

// The header's 0.5 holds only until this runs; a cell size of 1.2 gives 0.6.
void GameEnvironment::Awake() { cellSizeHalf = _cellSize * 0.5f; }

Vector3 GameEnvironment::pivotCenter() const {
    Engine::Transform* t = widPivotCenter.get();
    return t ? t->localPosition() : Vector3{};
}

// Probes a tenth below and above the height, so a piece near the middle between two whole heights
// reports both rows. With 7 rows of size 1, height 2.45 rounds to 2 and 3, which are rows 4 and 3;
// height 2.0 rounds to 2 both times and gives row 4 alone, if gridY is 4 as well.
std::vector<int> GameEnvironment::GetOverlapGridY(float realY, int gridY) const {
    std::vector<int> rows;
    auto add = [&rows](int r) {
        if (std::find(rows.begin(), rows.end(), r) == rows.end()) rows.push_back(r);
    };
    add(GetGridY(std::nearbyint(realY - 0.1f), false));  // nearbyint: halves to even
    add(gridY);
    add(GetGridY(std::nearbyint(realY + 0.1f), false));
    return rows;
}

// ---- goal guest and next-piece preview -------------------------------------------------------

void GameEnvironment::SetGoal(int level) {
    GoalUnit* g = goalUnit.get();
    if (!g) return;
    // Activated before SetLevel, which also puts the guest's clip back to idle.
    g->gameObject()->SetActive(true);
    g->SetLevel(level);
}

void GameEnvironment::HideGoal() {
    if (GoalUnit* g = goalUnit.get()) g->gameObject()->SetActive(false);
}

void GameEnvironment::PlayAnim_Merge() {
    if (GoalUnit* g = goalUnit.get()) g->PlayAnim(GoalUnit::ANIM_STATE_GOOD);
}

void GameEnvironment::PlayAnim_DropOnly() {
    if (GoalUnit* g = goalUnit.get()) g->PlayAnim(GoalUnit::ANIM_STATE_BAD);
}

// Unlike the merge, drop and spawn states, the clear state has no return to idle, so both
// characters keep it until another call changes their clip.
void GameEnvironment::PlayAnim_Clear() {
    if (NextUnit* n = nextUnit.get()) n->PlayAnim(NextUnit::ANIM_STATE_CLEAR);
    if (GoalUnit* g = goalUnit.get()) g->PlayAnim(GoalUnit::ANIM_STATE_CLEAR);
}

void GameEnvironment::ShowNextUnit(const UnitData& data) {
    if (NextUnit* n = nextUnit.get()) n->SetLevel(data);
}

void GameEnvironment::HideNextUnit() {
    if (NextUnit* n = nextUnit.get()) n->HideNext();
}

void GameEnvironment::PlayAnim_Spawn() {
    if (NextUnit* n = nextUnit.get()) n->PlayAnim(NextUnit::ANIM_STATE_WORK);
}

// ---- theme, tutorials, touch -----------------------------------------------------------------

void GameEnvironment::SetChef(int id) {
    char path[32];
    // Id 3 gives "Theme/Theme_BG_03"; the buffer has room for any int.
    std::snprintf(path, sizeof path, "Theme/Theme_BG_%02d", id);
    Engine::GameObject* copy = Tavix::PrefabUtil::Instantiate(std::string(path), themeRoot.get());
    // The new theme is made before the old one is destroyed, so an id without a prefab leaves the
    // current theme in place.
    if (!copy) return;
    if (themeRoot) Tavix::TransformExtension::SetLayer(copy->transform(), themeRoot->gameObject()->layer());
    if (Engine::Transform* old = theme.get()) Engine::Destroy(old->gameObject());
    // The theme keeps its authored local placement under the root.
    copy->transform()->localPosition({0, 0, 0});
    theme = Engine::Ref<Engine::Transform>(copy->transform());
}

void GameEnvironment::ShowTutorial(int index) {
    HideTutorial();
    // The index must lie within tutorials: at() throws otherwise, and by then the others are
    // already hidden.
    SetActive(tutorials.at(static_cast<size_t>(index)), true);
}

void GameEnvironment::HideTutorial() {
    for (auto& t : tutorials) SetActive(t, false);
}

float GameEnvironment::GetSwipeDistanceScale(int index) const {
    if (swipeDistanceScales.empty()) return 1.0f;
    int last = static_cast<int>(swipeDistanceScales.size()) - 1;
    // An index outside the list takes the nearest end: with the default five scales, -2 gives 0.5
    // and 9 gives 1.0.
    return swipeDistanceScales[static_cast<size_t>(std::clamp(index, 0, last))];
}

void GameEnvironment::SetTouchSensibility(float swipe, float drop) {
    _swipeSensibility = swipe;
    _dropSensibility = drop;
}

void GameEnvironment::ToggleTouchCells(bool visible) { SetActive(widTouchCells, visible); }

// ---- combo and chest timer -------------------------------------------------------------------

void GameEnvironment::UpdateCombo() {
    // The signal carries the steps from the minimum, counted from 1: with a minimum of 3, a combo
    // of 3 sends 1 and a combo of 5 sends 3. Shorter combos end silently.
    if (comboCount >= comboMin) _onCombo.Dispatch(comboCount - comboMin + 1);
    // Zeroed after the dispatch, so a listener can still read the full count.
    comboCount = 0;
}

// Stays between 1 and comboMin: with a minimum of 3, counts 0, 2 and 8 give 1, 2 and 3.
int GameEnvironment::GetComboVFX() const { return comboCount < comboMin ? std::max(1, comboCount) : comboMin; }

std::string GameEnvironment::MergeSoundId(int n) {
    char name[24];
    std::snprintf(name, sizeof name, "SFX_merge%02d", n);
    return name;
}

std::string GameEnvironment::GetComboSFX() const {
    // The inner max keeps the upper bound from falling under the lower one, for which std::clamp
    // is undefined. With the range 1 to 15, a count of 0 plays sound 1 and a count of 20 plays
    // sound 15.
    return MergeSoundId(std::clamp(comboCount, comboSfxRangeMin, std::max(comboSfxRangeMin, comboSfxRangeMax)));
}

void GameEnvironment::StartChestTime(bool forceRestart) {
    // Without forceRestart only a running timer is refilled; a stopped one stays stopped.
    if (forceRestart || chestTime > 0.0f) chestTime = chestDuration;
}

void GameEnvironment::UpdateChestTime() {
    if (chestTime <= 0.0f) return;
    chestTime -= Engine::Time::deltaTime();
    if (chestTime > 0.0f) {
        // The frame loop rests when nothing moves; the timer's end must still wake it.
        Engine::World::Get().WakeAtGameTime(Engine::Time::time() + chestTime);
        return;
    }
    // A chance of 1 or more skips the draw. After a dispatch the time stays at or below zero, so
    // the timer is off until a forced start, which a listener may make itself. After a failed draw
    // the overshoot carries over: -0.02 plus 20 leaves 19.98.
    if (chestProb >= 1.0f || Tavix::MathUtil::RandomBool(chestProb)) _onChest.Dispatch();
    else chestTime += chestDurationNext;
}

bool GameEnvironment::CanSpawnLucky(int shootCount) const {
    // A chance of zero turns the feature off, and the count test keeps the modulo below from
    // dividing by zero.
    if (!(_condLuckyProb > 0.0f) || _condLuckyShootCount == 0) return false;
    // With a step of 7, counts 0, 7 and 14 qualify; other counts return before any random draw.
    return shootCount % _condLuckyShootCount == 0 && Tavix::MathUtil::RandomBool(_condLuckyProb);
}

// ---- effects ---------------------------------------------------------------------------------

void GameEnvironment::SpawnVfxEffect(VfxEffectType type, Vector3 pos, int, std::function<void()> onFinished) {
    const char* path = nullptr;
    switch (type) {
        case VfxEffectType::Drop: path = PrefabPool::PREFAB_VFX_UNIT_DROP; break;
        case VfxEffectType::Merge: path = PrefabPool::PREFAB_VFX_UNIT_MERGE; break;
        case VfxEffectType::Coin: path = PrefabPool::PREFAB_VFX_COIN_GET; break;
        case VfxEffectType::Chest: path = PrefabPool::PREFAB_VFX_CHEST_GET; break;
        case VfxEffectType::Bomb: path = PrefabPool::PREFAB_VFX_BOMB_EXPLODE; break;
        case VfxEffectType::BombOther: path = PrefabPool::PREFAB_VFX_BOMB_OTHER_EXPLODE; break;
        case VfxEffectType::LevelUp: path = PrefabPool::PREFAB_VFX_LEVEL_UP_EXPLODE; break;
        case VfxEffectType::LevelUpTop: path = PrefabPool::PREFAB_VFX_LEVEL_UP_TOP_EXPLODE; break;
    }
    // A type outside the switch spawns nothing, and its onFinished is not called.
    if (!path) return;
    auto* vfx = PrefabPool::instance()->SpawnPrefab<VfxParticleBase>(path, widCanvas.get(), 3);
    if (!vfx) return;
    vfx->Init(this);
    // Listed before DestroyAfter below, so that RemoveVfx can already find the effect if it ends
    // early.
    vfxList.emplace_back(vfx);
    // The chest's action is set first: a chest whose clip ends at once must still call it.
    if (type == VfxEffectType::Chest) vfx->SetOnFinished(std::move(onFinished));
    // Only a merge grows with the combo; the other effects keep scale 1.
    if (type == VfxEffectType::Merge) vfx->SetSize(GetComboVFX())->SetPos(pos)->DestroyAfter(-1);
    else vfx->SetScale(1)->SetPos(pos)->DestroyAfter(-1);
}

namespace {

// A message spawned under the screen's anchor takes the screen's layer, so that the screen's
// camera draws it and finds where it goes.
void TakeLayerOf(Engine::Component* fx, Engine::Transform* pivotMessage) {
    if (fx && pivotMessage) Tavix::TransformExtension::SetLayer(fx->transform(), pivotMessage->gameObject()->layer());
}

}  // namespace

void GameEnvironment::SpawnComboEffect(Engine::Transform* pivotMessage) {
    // The anchor goes over the board's centre wherever the screen puts the board; the message's
    // clip moves it from there.
    if (Engine::Transform* centre = widPivotCenter.get(); centre && pivotMessage)
        Tavix::WidgetUtil::SetPosition(pivotMessage, centre);
    auto* fx = PrefabPool::instance()->SpawnPrefab<VfxUIComboShow>(PrefabPool::PREFAB_VFX_UI_COMBO_SHOW, pivotMessage, 3);
    if (!fx) return;
    TakeLayerOf(fx, pivotMessage);
    fx->Init();
}

void GameEnvironment::SpawnScoreEffect(Engine::Transform* pivotMessage, int amount, UnitBase* unit) {
    auto* fx = PrefabPool::instance()->SpawnPrefab<VfxUIScorePlus>(PrefabPool::PREFAB_VFX_UI_SCORE_PLUS, pivotMessage, 3);
    if (!fx) return;
    TakeLayerOf(fx, pivotMessage);
    fx->Init(amount);
    // Without a unit the message stays where the spawn and Init left it.
    if (unit) Tavix::WidgetUtil::SetPosition(fx->transform(), unit->transform());
}

void GameEnvironment::ClearVfx() {
    // The list is moved out first, so a RemoveVfx call made during a release searches the emptied
    // member and cannot erase from the list being walked.
    auto live = std::move(vfxList);
    vfxList.clear();
    for (auto& r : live)
        if (VfxParticleBase* v = r.get(); v && v->IsLive()) v->Release(false);
}

void GameEnvironment::RemoveVfx(VfxParticleBase* vfx) {
    auto it = std::find_if(vfxList.begin(), vfxList.end(), [vfx](const auto& r) { return r.get() == vfx; });
    if (it != vfxList.end()) vfxList.erase(it);
}

// ---- game-over overlay -----------------------------------------------------------------------

void GameEnvironment::HideOverlay() {
    if (tweenDead) tweenDead.Kill();
    // Drops the handle too, so a later call does not kill the same tween again.
    tweenDead = Engine::Tween();
    Engine::Transform* t = overlay.get();
    if (!t) return;
    Vector3 p = t->localPosition();
    // Back to the start height with x and z kept, ready for the next ShowOverlay.
    t->localPosition({p.x, tweenOverlayPosFrom, p.z});
    t->gameObject()->SetActive(false);
}

void GameEnvironment::ShowOverlay(std::function<void()> onFinish) {
    // Ends a run still in progress and resets the height, so a repeated call starts the slide from
    // the beginning.
    HideOverlay();
    Engine::Transform* t = overlay.get();
    if (t) t->gameObject()->SetActive(true);
    Tavix::SoundUtil::PlaySFX("SFX_die");
    if (shakeDie && cameraRoot) shakeDie->Shake(cameraRoot.get());
    Engine::Sequence seq = Engine::Tweens::NewSequence();
    if (t) seq.Insert(tweenOverlayDelay, Engine::Tweens::LocalMoveY(t, tweenOverlayPosTo, tweenOverlayDuration)
                                             .SetEase(tweenOverlayEase));
    seq.SetTarget(static_cast<const Engine::Object*>(this));
    // The callback belongs to the sequence, not to the overlay's move, so it is attached even in a
    // scene without an overlay.
    seq.OnComplete([onFinish = std::move(onFinish)] {
        if (onFinish) onFinish();
    });
    tweenDead = seq;
}
