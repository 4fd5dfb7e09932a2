#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/settings/ChestProduct.h"
#include "screens/base/PanelBase.h"

namespace Engine {
class UIButton;
}
class AttendItemCol;
class WidgetProductBuy;

// "attend": the daily attendance reward. Opening it on a new day queues the rewards of the day of
// the seven-day cycle and marks the day attended; a rewarded video doubles them; closing shows the
// reward panel and applies the reward queue.
class PanelAttend : public PanelBase {
public:
    static constexpr const char* KEY_VISIT = "_VISIT";
    static constexpr const char* CAT_VISIT_DAILY = "visit_daily";

    // --- authored ---
    Engine::Ref<Engine::UIButton> btnClose;
    Engine::Ref<WidgetProductBuy> btnAd;
    std::vector<Engine::Ref<AttendItemCol>> items;

    // The rewards of the day; empty when this opening granted nothing.
    std::vector<ChestProduct> rewards;

    PanelAttend();

    void OnAwake() override {}
    void OnStart() override;
    void OnBeforeClosing() override;
    void GoBack() override { OnClick_Close(); }

    // visitCount: the day of the cycle (1 to 7; anything else counts as day 1); today: the date
    // as "yyyyMMdd". A date on or before the last attended one grants nothing, so moving the
    // clock back never grants a day again.
    void Init(int visitCount, const std::string& today);
    void OnClick_Close();
    void OnCompleteBuy(bool success);

    // Whether a day is due: `today` is a date after the last attended one; a last date that is no
    // date or lies more than a day ahead counts as none, and an invalid `today` is never due.
    static bool IsDue(const std::string& lastVisit, const std::string& today);

private:
    // Pushes "reward_attend" with the day's rewards times `multiply`; this panel closes when it does.
    void ShowReward(int multiply);

    bool closing_ = false;
};
