#include <string>
#include <vector>

#include "screens/shop/MetaWorld.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"
#include "game/settings/Constants.h"
#include "runtime/storage/EncryptedPlayerPrefs.h"
#include "screens/attendance/AttendItemCol.h"
#include "screens/attendance/PanelAttend.h"
#include "screens/offers/WidgetProductBuy.h"
#include "screens/rewards/PanelRewardAttend.h"
#include "ui/localisation/LanguageSettings.h"

using Tavix::Achievement::AchieveControl;
using State = AttendItemCol::AttendState;

namespace {

class AttendTest : public MetaWorld {
protected:
    static GameData* data() { return GameData::instance(); }
    static std::string Visit() { return Tavix::EncryptedPlayerPrefs::GetString(PanelAttend::KEY_VISIT, ""); }
    static int Counter() { return AchieveControl::Get(PanelAttend::CAT_VISIT_DAILY, "", "", false); }
    // The day the play screen offers next: the counter + 1, and 1 again after the last day.
    static int NextDay() {
        int day = Counter() + 1;
        return day < 1 || day > Constants::ATTEND_DAYS ? 1 : day;
    }
    // Opens the panel for a day and date as the play screen does (the "Init" message).
    PanelAttend* Attend(int day, const std::string& today) {
        auto* p = dynamic_cast<PanelAttend*>(nav->PushPanel("attend"));
        EXPECT_NE(p, nullptr);
        if (p) p->gameObject()->SendMessage("Init", std::to_string(day) + ";" + today);
        Run(0.6f);
        return p;
    }
    // Closes without the video; the reward panel shows and closes; both are gone afterwards.
    void Claim(PanelAttend* p) {
        Click(p->btnClose.get());
        Frame();
        ASSERT_EQ(TopType(), "reward_attend");
        CloseTop();
        EXPECT_EQ(TopType(), "STATIC");
    }
    static std::vector<State> States(PanelAttend* p) {
        std::vector<State> out;
        for (auto& r : p->items) out.push_back(r->state);
        return out;
    }
    struct Balance {
        int coin, bomb, levelUp;
        bool operator==(const Balance&) const = default;
    };
    static Balance Now() { return {data()->GetCoin(), data()->GetItemBomb(), data()->GetItemLevelUp()}; }
};

// Days in a row, a skipped day, the clock moved back and a second opening on one day, each on
// the next start of the program.
TEST_F(AttendTest, OneDayOfTheCyclePerNewDate) {
    struct Step {
        const char* today;
        int expectDay;
        bool grants;
        Balance after;
        int counter;
    };
    const Step steps[] = {
        {"20270101", 1, true, {200, 0, 0}, 1},   // a new player: day 1, 200 coins
        {"20270101", 2, false, {200, 0, 0}, 1},  // the same date again: nothing
        {"20270102", 2, true, {200, 1, 0}, 2},   // the next date: day 2, one bomb
        {"20270105", 3, true, {500, 1, 0}, 3},   // days need not be consecutive
        {"20270104", 4, false, {500, 1, 0}, 3},  // the clock moved back a day: nothing
        {"20270105", 4, false, {500, 1, 0}, 3},  // and put right: the counted date again
        {"20270106", 4, true, {500, 1, 1}, 4},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.today);
        int day = NextDay();
        EXPECT_EQ(day, s.expectDay);
        PanelAttend* p = Attend(day, s.today);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(!p->rewards.empty(), s.grants);
        if (s.grants) Claim(p);
        else CloseTop();
        EXPECT_EQ(Now(), s.after);
        Restart();
        EXPECT_EQ(Now(), s.after);
        EXPECT_EQ(Counter(), s.counter);
    }
    EXPECT_EQ(Visit(), "20270106");
    EXPECT_EQ(Counter(), 4);
}

TEST(AttendDates, ASavedDateThatIsNoDateOrLiesDaysAheadCountsAsNoVisit) {
    struct Case {
        const char* last;
        const char* today;
        bool due;
    };
    const Case cases[] = {
        {"", "20270301", true},          // never visited
        {"20270228", "20270301", true},  // yesterday, across a month end
        {"20271231", "20280101", true},  // across a year end
        {"20270301", "20270301", false}, // already today
        {"20270302", "20270301", false}, // a day ahead: the clock set back a day
        {"20270303", "20270301", true},  // two days ahead: a clock set forward and put right
        {"20991231", "20270301", true},
        {"20271399", "20270301", true},  // month 13
        {"99999999", "20270301", true},
        {"20270230", "20270301", true},  // 30 February
        {"2027-3-1", "20270301", true},
        {"", "20271399", false},         // no day to count
        {"20270228", "2027-03-01", false},
        {"20240228", "20240229", true},  // a leap day is a date
        {"20240229", "20240228", false},
    };
    for (const Case& c : cases) EXPECT_EQ(PanelAttend::IsDue(c.last, c.today), c.due) << c.last << " -> " << c.today;
}

// A date left far ahead by a clock set forward no longer withholds the day.
TEST_F(AttendTest, ADateFarAheadGrantsTheDayAndIsReplacedByToday) {
    Tavix::EncryptedPlayerPrefs::SetString(PanelAttend::KEY_VISIT, "20991231");
    PanelAttend* p = Attend(1, "20270101");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->rewards, Constants::ATTEND_REWARDS().at(1));
    Claim(p);
    EXPECT_EQ(Now(), (Balance{200, 0, 0}));
    EXPECT_EQ(Visit(), "20270101");
}

TEST_F(AttendTest, RowsShowTheWeekAndTheLastDayHasTwoRewards) {
    PanelAttend* p = Attend(7, "20270107");
    ASSERT_NE(p, nullptr);
    std::vector<State> week(6, State::Claimed);
    week.push_back(State::Opened);
    EXPECT_EQ(States(p), week);
    AttendItemCol* last = p->items[6].get();
    EXPECT_EQ(last->lblDay[0]->text(), "DAY 7");
    EXPECT_EQ(last->lblAmount[0]->text(), "X3");
    EXPECT_EQ(last->sprReward[0]->spriteName(), "SkillLevelup");
    EXPECT_EQ(last->lblAmount2[0]->text(), "X3");
    EXPECT_EQ(last->sprReward2[0]->spriteName(), "SkillBomb");
    EXPECT_TRUE(last->widOpened->activeSelf() && !last->widClaimed->activeSelf() && !last->widLocked->activeSelf());
    EXPECT_EQ(p->items[0]->sprReward[0]->spriteName(), "SkillCoin");
    EXPECT_TRUE(p->items[0]->widClaimed->activeSelf());
    // The offer doubles the first reward of the day.
    EXPECT_EQ(p->btnAd->product, (ProductInfo{ProductItemType::levelUp, 0, 3, Money::DEFAULT_PRICE_AD}));
    Claim(p);
    EXPECT_EQ(Now(), (Balance{0, 3, 3}));

    // On day 3 the later days are locked.
    Restart();
    p = Attend(3, "20270108");
    EXPECT_EQ(States(p), (std::vector<State>{State::Claimed, State::Claimed, State::Opened, State::Locked,
                                             State::Locked, State::Locked, State::Locked}));
}

TEST_F(AttendTest, DayRowsAreWrittenInThePlayersLanguage) {
    auto* go = Engine::GameObject::Create("Row");
    auto* col = go->AddComponent<AttendItemCol>();
    col->lblDay.emplace_back(go->AddComponent<Engine::UILabel>());
    auto* settings = Tavix::LanguageSettings::instance();
    for (auto [code, text] : {std::pair{"de", "TAG 7"}, std::pair{"es", "DÍA 7"}, std::pair{"en", "DAY 7"}}) {
        SCOPED_TRACE(code);
        settings->SetLanguageCode(code);
        col->Init(7, {}, State::Locked);
        EXPECT_EQ(col->lblDay[0]->text(), text);
    }
}

TEST_F(AttendTest, TheVideoGrantsTheDayTwiceAndAFailedOneKeepsThePanel) {
    PanelAttend* p = Attend(7, "20270107");
    StandInVideo::earned = false;
    Click(p->btnAd->btnBuy.get());
    Run(1.0f);
    EXPECT_EQ(TopType(), "attend");
    EXPECT_EQ(Now(), (Balance{0, 0, 0}));

    StandInVideo::earned = true;
    Click(p->btnAd->btnBuy.get());
    Run(1.0f);
    auto* reward = dynamic_cast<PanelRewardAttend*>(Top());
    ASSERT_NE(reward, nullptr);
    ASSERT_GE(reward->lblAmounts.size(), 2u);
    EXPECT_EQ(reward->lblAmounts[0]->text(), "+6");
    EXPECT_EQ(reward->lblAmounts[1]->text(), "+6");
    CloseTop();
    EXPECT_EQ(TopType(), "STATIC");
    EXPECT_EQ(Now(), (Balance{0, 6, 6}));
}

TEST_F(AttendTest, DaysOutsideTheCycleCountAsDayOne) {
    struct Case {
        int day;
        const char* today;
    };
    for (Case c : {Case{0, "20270301"}, Case{-3, "20270302"}, Case{8, "20270303"}}) {
        int day = c.day;
        PanelAttend* p = Attend(day, c.today);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->rewards, Constants::ATTEND_REWARDS().at(1)) << day;
        EXPECT_EQ(Counter(), 1);
        Claim(p);
    }
    // A message that is no day at all is day 1 as well.
    auto* p = dynamic_cast<PanelAttend*>(nav->PushPanel("attend"));
    p->gameObject()->SendMessage("Init", std::string("x;20270304"));
    EXPECT_EQ(p->rewards, Constants::ATTEND_REWARDS().at(1));
}

// Leaving the application with the panel open still grants the day at the next start, once.
TEST_F(AttendTest, AKillBeforeClosingStillGrantsTheDayOnce) {
    RunKilled([&] {
        Attend(1, "20270101");
        Run(0.5f);
    });
    EXPECT_EQ(Now(), (Balance{200, 0, 0}));
    EXPECT_EQ(Visit(), "20270101");
    EXPECT_FALSE(PanelAttend::IsDue(Visit(), "20270101"));
    EXPECT_TRUE(PanelAttend::IsDue(Visit(), "20270102"));
    EXPECT_TRUE(PanelAttend::IsDue("", "20270101"));
    EXPECT_FALSE(PanelAttend::IsDue("", "2027-01-01"));
}

}  // namespace
