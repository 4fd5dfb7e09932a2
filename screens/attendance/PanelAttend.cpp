/*
 * Grants the day's attendance reward when the panel is set up, not when it closes. The "Init"
 * message is parsed into a day and a date, IsDue decides, and Init queues the rewards, draws the
 * rows and saves the date. From there a close or a finished video leads to ShowReward, and the
 * queue is applied in OnBeforeClosing. The rewards list carries the decision between these steps,
 * empty meaning that nothing was granted, and closing_ lets only the first way out proceed.
 */
#include "screens/attendance/PanelAttend.h"

#include <chrono>
#include <exception>
#include <optional>

#include "core/time/TimeUtil.h"
#include "engine/core/Log.h"
#include "engine/storage/PrefBatch.h"
#include "engine/widgets/UIButton.h"
#include "game/achievements/AchieveHelper.h"
#include "game/analytics/AnalyticHelper.h"
#include "game/data/GameData.h"
#include "game/settings/Constants.h"
#include "runtime/storage/EncryptedPlayerPrefs.h"
#include "screens/attendance/AttendItemCol.h"
#include "screens/offers/WidgetProductBuy.h"
#include "screens/rewards/PanelRewardAttend.h"
#include "services/achievements/AchieveControl.h"
#include "ui/navigation/UINavigationController.h"

namespace {

using Tavix::Achievement::AchieveControl;
using Actions = AnalyticHelper::RewardActions;

// The day number of a "yyyyMMdd" key that names a real date.
std::optional<int64_t> DayOf(const std::string& key) {
    try {
        auto t = Tavix::TimeUtil::GetDateTimeFromYYYYMMDD(key);
        // Whole days compare as plain integers, so the last day of a month and the first of the
        // next differ by 1.
        return std::chrono::floor<std::chrono::days>(t).time_since_epoch().count();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void Report(Actions action) { AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::ATTEND_ACTION, action); }

void QueueRewards(const std::vector<ChestProduct>& rewards) {
    for (const ChestProduct& r : rewards) GameData::instance()->IncrItem(r.type, r.amount, true);
}

}  // namespace

PanelAttend::PanelAttend() {
    // The play screen hands over "day;yyyyMMdd".
    OnMessage("Init", [this](const Engine::MessageArg& arg) {
        const auto* text = std::get_if<std::string>(&arg);
        if (!text) {
            Engine::Log::Error("[PanelAttend] Init:: expected \"day;yyyyMMdd\"");
            return;
        }
        // "3;yyyyMMdd" is cut at index 1 into day 3 and the date. Text that does not start with a
        // number, or one too large for an int, falls back to day 1.
        auto cut = text->find(';');
        int day = 1;
        try {
            day = std::stoi(text->substr(0, cut));
        } catch (const std::exception&) {
            day = 1;
        }
        Init(day, cut == std::string::npos ? std::string() : text->substr(cut + 1));
    });
}

// Worked in day numbers with today at 100: a last visit at 99 or earlier is due, 100 and 101 are
// not, and 102 or later is due again.
bool PanelAttend::IsDue(const std::string& lastVisit, const std::string& today) {
    auto now = DayOf(today);
    if (!now) return false;
    auto last = DayOf(lastVisit);
    // A saved key that is no date, or one further ahead than a time-zone step, was left by a
    // clock set forward and put right: waiting for it would withhold the reward for days. A visit
    // today or a day ahead (the clock set back a day) is already counted.
    return !last || *last < *now || *last > *now + 1;
}

void PanelAttend::Init(int visitCount, const std::string& today) {
    // The day's rewards, the date and the day counter: a kill never leaves the rewards queued
    // with the day still due, nor the day taken without its rewards.
    Engine::PrefBatch batch;
    // The table lookups and row states below rely on a day from 1 to ATTEND_DAYS.
    if (visitCount < 1 || visitCount > Constants::ATTEND_DAYS) visitCount = 1;
    std::string last = Tavix::EncryptedPlayerPrefs::GetString(KEY_VISIT, "");
    // Decided before KEY_VISIT is rewritten below; after that, today would already count as
    // visited.
    bool due = IsDue(last, today);
    if (!due) Engine::Log::Warning("[PanelAttend] Init:: " + today + " is not after the last visit " + last);

    const auto& table = Constants::ATTEND_REWARDS();
    // Cleared first, so an opening that is not due leaves the list empty for OnClick_Close and
    // OnCompleteBuy.
    rewards.clear();
    if (due) {
        rewards = table.at(visitCount);
        QueueRewards(rewards);
    }
    for (int d = 1; d <= Constants::ATTEND_DAYS; ++d) {
        // Day d uses items[d - 1]; with fewer authored rows than days the drawing ends early.
        if (static_cast<size_t>(d - 1) >= items.size()) break;
        AttendItemCol* row = items[static_cast<size_t>(d - 1)].get();
        if (!row) continue;
        using State = AttendItemCol::AttendState;
        // With visitCount 3, days 1 and 2 are claimed, 3 is opened and the later ones are locked.
        State state = d < visitCount ? State::Claimed : d > visitCount ? State::Locked : State::Opened;
        if (!due && d == visitCount) state = State::Locked;
        row->Init(d, table.at(d), state);
    }
    if (auto* ad = btnAd.get()) {
        ProductInfo product;
        // The button's product describes the first reward only; OnCompleteBuy still doubles the
        // whole list.
        if (!rewards.empty()) product = {rewards[0].type, 0, rewards[0].amount, Money::DEFAULT_PRICE_AD};
        Engine::Ref<PanelAttend> self(this);
        ad->Init(
            product, std::string(AnalyticHelper::Name(AnalyticHelper::RewardAdLocations::attend)),
            [] { Report(Actions::more); },
            [](bool ok) {
                if (ok) AchieveHelper::WatchAd();
            },
            [self](bool ok) {
                if (auto* p = self.get()) p->OnCompleteBuy(ok);
            });
        // Nothing to double when this opening granted nothing.
        if (!due) ad->isEnabled(false);
    }
    // When nothing was granted, the saved date and the visit achievement stay as they were.
    if (!due) return;
    Tavix::EncryptedPlayerPrefs::SetString(KEY_VISIT, today);
    AchieveControl::Set(CAT_VISIT_DAILY, "", "", false, visitCount, false);
    AchieveControl::Flush();
}

void PanelAttend::OnStart() {
    Engine::Ref<PanelAttend> self(this);
    if (auto* b = btnClose.get())
        b->onClick.emplace_back([self] {
            if (auto* p = self.get()) p->OnClick_Close();
        });
}

void PanelAttend::OnClick_Close() {
    if (closing_) return;
    Report(Actions::close);
    if (rewards.empty()) {
        closing_ = true;
        Close(false);
        return;
    }
    ShowReward(1);
}

void PanelAttend::OnCompleteBuy(bool success) {
    // A video that ends once the panel has begun to close must not grant again.
    if (!success || closing_ || rewards.empty()) return;
    // Init already queued these once, so an amount of 50 becomes 50 + 50, which matches the 2
    // passed on for display.
    QueueRewards(rewards);
    ShowReward(2);
}

void PanelAttend::ShowReward(int multiply) {
    // Set before the push, so a further click or video result cannot open a second reward panel.
    closing_ = true;
    auto* nav = navigationController.get();
    Tavix::UIPanelController* panel = nullptr;
    try {
        if (nav) panel = nav->PushPanel("reward_attend");
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("[PanelAttend] ShowReward:: ") + e.what());
    }
    // A failed push costs only the display: the rewards are already queued, and this panel closes
    // directly.
    if (!panel) {
        Close(true);
        return;
    }
    if (auto* reward = dynamic_cast<PanelRewardAttend*>(panel)) reward->Init(rewards, multiply);
    Engine::Ref<PanelAttend> self(this);
    Engine::EventDelegate::Add(
        panel->onClose,
        [self] {
            if (auto* p = self.get()) p->Close(true);
        },
        true);
}

// Applied at closing, so the day's grant and its doubling are paid out together.
void PanelAttend::OnBeforeClosing() { GameData::instance()->ApplyRewardQueue(); }
