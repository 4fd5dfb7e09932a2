/*
 * Switches a level-up screen between its level view and its reward view, one shown at a time; Open
 * also vibrates and raises the interstitial count.
 */
#include "screens/levelup/LevelUpViews.h"

#include "game/data/GameData.h"
#include "runtime/device/VibrationControl.h"
#include "screens/rewards/Visibility.h"

void LevelUpViews::Open(Engine::GameObject* widLevel, Engine::GameObject* widReward) {
    Tavix::VibrationControl::Vibrate(Tavix::VibrationStyle::SUCCESS);
    GameData::instance()->IncrInterstitialCount();
    Visibility::Set(widLevel, true);
    Visibility::Set(widReward, false);
}

void LevelUpViews::ShowReward(Engine::GameObject* widLevel, Engine::GameObject* widReward) {
    Visibility::Set(widLevel, false);
    Visibility::Set(widReward, true);
}
