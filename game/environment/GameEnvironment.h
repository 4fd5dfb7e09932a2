/*
 * Holds the board scene's references, tuning values and running state, with the small accessors
 * inline. The cell conversions build a BoardGrid from the current sizes at each call, so they
 * follow a change of size at once, whereas cellSizeHalf is worked out in Awake. The combo runs
 * from IncrCombo through the effect and sound getters to UpdateCombo, which reports on onCombo and
 * starts again from zero. The chest timer needs StartChestTime(true) to begin and UpdateChestTime
 * once a frame to advance.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/tween/EaseCurve.h"
#include "engine/tween/Tween.h"
#include "game/environment/VfxEffectType.h"
#include "game/model/BoardGrid.h"
#include "game/model/UnitData.h"
#include "runtime/signals/Relay.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

class GoalUnit;
class NextUnit;
class ShakeEffect;
class UnitBase;
class VfxParticleBase;

// The board's scene component: its scene references and tuning values, the conversion between
// board positions and cells, the goal guest, the next-piece preview, the chef's theme, the combo
// counter, the chest timer, the board effects and the game-over overlay.
class GameEnvironment : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> cameraRoot;
    Engine::Ref<Engine::Transform> widCanvas;
    Engine::Ref<Engine::Transform> widPivotCenter;
    int _gridCols = 5;
    int _gridRows = 7;
    float _cellSize = 1.0f;
    Engine::Ref<NextUnit> nextUnit;
    Engine::Ref<GoalUnit> goalUnit;
    Engine::Ref<Engine::Transform> _goalUnitPivot;
    Engine::Ref<Engine::Transform> themeRoot;
    // ShowTutorial's index counts into this list, and at most one entry is shown through it at a
    // time.
    std::vector<Engine::Ref<Engine::GameObject>> tutorials;
    int _condGoalIncrBlockLevel = 10;
    int _blockLevelMinDecr = 1;
    int _initialBlockLevelMin = 1;
    int _initialBlockLevelMax = 4;
    // CanSpawnLucky tries its chance at multiples of this count; 0 turns it off.
    int _condLuckyShootCount = 7;
    // The default of 0 means no lucky piece is granted.
    float _condLuckyProb = 0.0f;
    float _swipeSensibility = 0.9f;
    float _dropSensibility = 0.8f;
    // Looked up by GetSwipeDistanceScale, which clamps the index; an empty list counts as a scale
    // of 1.
    std::vector<float> swipeDistanceScales{0.5f, 1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Ref<Engine::GameObject> widTouchCells;
    // The time set at a start or restart of the chest timer.
    float chestDuration = 60.0f;
    // Chance that a run-out timer raises onChest; at 1 it does so without a draw.
    float chestProb = 1.0f;
    // Extra wait added when that draw fails, before the next try.
    float chestDurationNext = 20.0f;
    // Smallest combo that onCombo reports, and also the largest merge effect size.
    int comboMin = 3;
    int comboLevelUpTopMin = 5;
    // Lowest merge sound number; a count of 0 is raised to it.
    int comboSfxRangeMin = 1;
    // Highest merge sound number; longer combos repeat it.
    int comboSfxRangeMax = 15;
    float _removeUnitAmount = 0.3f;
    Engine::Ref<Engine::Transform> overlay;
    float tweenOverlayDelay = 0.0f;
    float tweenOverlayDuration = 1.0f;
    // Local height of the hidden overlay. With the defaults it rises from -16 to 0 in ShowOverlay.
    float tweenOverlayPosFrom = -16.0f;
    float tweenOverlayPosTo = 0.0f;
    Engine::EaseCurve tweenOverlayEase;
    std::shared_ptr<ShakeEffect> shakeDie;
    float _tweenChestDelay = 0.5f;
    float _tweenBombDelay = 1.0f;
    float _tweenLevelUpTopDelay = 1.0f;
    float cellSizeHalf = 0.5f;
    // Time left on the chest timer; zero or less means it is not running.
    float chestTime = 0.0f;
    // The combo so far. It must be read for effects and sounds before UpdateCombo zeroes it.
    int comboCount = 0;
    // The running game-over sequence, kept so that HideOverlay can kill it.
    Engine::Tween tweenDead;
    // Particle effects spawned by SpawnVfxEffect and not yet removed; entries whose effect is gone
    // are skipped when clearing.
    std::vector<Engine::Ref<VfxParticleBase>> vfxList;
    // The theme copy now under themeRoot; SetChef destroys it once its successor exists.
    Engine::Ref<Engine::Transform> theme;

    GameEnvironment() = default;

    // Read-only views of the tuning values and references.
    Engine::Transform* canvas() const { return widCanvas.get(); }
    // Local position of the pivot, or the zero vector when none is assigned.
    Engine::Vector3 pivotCenter() const;
    int gridCols() const { return _gridCols; }
    int gridRows() const { return _gridRows; }
    float cellSize() const { return _cellSize; }
    Engine::Transform* goalUnitPivot() const { return _goalUnitPivot.get(); }
    int condGoalIncrBlockLevel() const { return _condGoalIncrBlockLevel; }
    int blockLevelMinDecr() const { return _blockLevelMinDecr; }
    int initialBlockLevelMin() const { return _initialBlockLevelMin; }
    int initialBlockLevelMax() const { return _initialBlockLevelMax; }
    float swipeSensibility() const { return _swipeSensibility; }
    float dropSensibility() const { return _dropSensibility; }
    float removeUnitAmount() const { return _removeUnitAmount; }
    float tweenChestDelay() const { return _tweenChestDelay; }
    float tweenBombDelay() const { return _tweenBombDelay; }
    float tweenLevelUpTopDelay() const { return _tweenLevelUpTopDelay; }
    // The value sent is 1 for a combo of exactly comboMin and grows by 1 with the count.
    Tavix::Relays::IRelayLink<int>& onCombo() { return _onCombo.link(); }
    Tavix::Relays::IRelayLink<>& onChest() { return _onChest.link(); }
    // The board's size for the grid model.
    BoardGrid grid() const { return BoardGrid(_gridRows, _gridCols, _cellSize); }

    float GetRealX(int x) const { return grid().GetRealX(x); }
    float GetRealY(int y) const { return grid().GetRealY(y); }
    int GetGridX(float x) const { return grid().GetGridX(x); }
    // Rows count downwards while heights grow upwards, so a greater y gives a smaller row.
    int GetGridY(float y, bool forceCeil) const { return grid().GetGridY(y, forceCeil); }
    // The rows a piece at height realY touches, gridY among them, without repeats.
    std::vector<int> GetOverlapGridY(float realY, int gridY) const;

    void SetGoal(int level);
    void HideGoal();
    void PlayAnim_Merge();
    void PlayAnim_DropOnly();
    void PlayAnim_Clear();

    void ShowNextUnit(const UnitData& data);
    void HideNextUnit();
    void PlayAnim_Spawn();

    void SetChef(int id);

    void ShowTutorial(int index);
    void HideTutorial();

    // The factor for one entry of swipeDistanceScales.
    float GetSwipeDistanceScale(int index) const;
    void SetTouchSensibility(float swipe, float drop);
    void ToggleTouchCells(bool visible);

    void ResetCombo() { comboCount = 0; }
    int GetCombo() const { return comboCount; }
    void IncrCombo() { ++comboCount; }
    void UpdateCombo();
    int GetComboVFX() const;
    // The id (and clip name) of merge sound n: "SFX_merge01" and on.
    static std::string MergeSoundId(int n);
    std::string GetComboSFX() const;
    // True from the threshold upwards: 5 passes with the default, 4 does not. Ask before the combo
    // is zeroed.
    bool CanSpawnLevelUpTop() const { return comboCount >= comboLevelUpTopMin; }

    void StartChestTime(bool forceRestart);
    // Stops without raising onChest; only a forced start sets the timer going again.
    void StopChestTime() { chestTime = 0.0f; }
    void UpdateChestTime();

    bool CanSpawnLucky(int shootCount) const;

    void SpawnVfxEffect(VfxEffectType type, Engine::Vector3 pos, int level = 0,
                        std::function<void()> onFinished = nullptr);
    void SpawnComboEffect(Engine::Transform* pivotMessage);
    void SpawnScoreEffect(Engine::Transform* pivotMessage, int amount, UnitBase* unit);
    void ClearVfx();
    // Takes the effect off the list without releasing it.
    void RemoveVfx(VfxParticleBase* vfx);

    void ShowOverlay(std::function<void()> onFinish);
    void HideOverlay();

    void Awake() override;

private:
    Tavix::Relays::Relay<int> _onCombo;
    Tavix::Relays::Relay<> _onChest;
};
