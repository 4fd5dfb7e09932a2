#pragma once
#include <string>
#include <string_view>
#include <type_traits>

#include "game/app/GameMode.h"
#include "game/data/ReviewLocations.h"
#include "game/settings/ProductItemType.h"

// The game's analytics vocabulary: each report becomes a custom event whose name and parameter
// values are the names of the members below, exactly as written (dashboards know them so).
// Screens pass members, never texts.
class AnalyticHelper final {
    // The i-th name of a comma-separated list of member names.
    static std::string_view NthName(std::string_view list, int index);

public:
    AnalyticHelper() = delete;

    // Each enumeration is declared together with the texts of its members, so a sent name can
    // never drift from its member.
#define ANALYTIC_ENUM(Type, ...)     \
    enum class Type { __VA_ARGS__ }; \
    static std::string_view Name(Type v) { return NthName(#__VA_ARGS__, static_cast<int>(v)); }

    ANALYTIC_ENUM(EventNames, AD_CLICK, AD_END, VIDEO_SHOW, CROSSPROMOTION_CLICK, AGREEMENT_ACTION, ATTEND_ACTION,
                  REVIEW_ACTION, TITLE_ACTION, OPTION_ACTION, SHOP_ACTION, TUTORIAL_START, TUTORIAL_END,
                  INGAME_ACTION, PAUSE_ACTION, STAGE_RESULT_FAIL_ACTION, STAGE_RESULT_CLEAR_ACTION, STAGE_START,
                  STAGE_CONTINUE, STAGE_FAIL, STAGE_CLEAR, CHEST_GET, LEVELUP_EVEN, LEVELUP_ODD)
    ANALYTIC_ENUM(InterstitialAdLocations, pause, result, levelup_even, levelup_odd)
    ANALYTIC_ENUM(RewardAdLocations, attend, shop, ingame, revive, reward, chest, levelup_even, levelup_odd,
                  buy_bomb, buy_levelup, stage)
    ANALYTIC_ENUM(CrossPromotionLocations, title, result, ingame)
    ANALYTIC_ENUM(AgreementActions, first_agree, first_withdraw, option_agree, option_withdraw,
                  option_privacypolicy)
    ANALYTIC_ENUM(ReviewActions, close, yes, star1, star2, star3, star4, star5)
    // One type with the player data store's review locations.
    using ReviewLocations = ::ReviewLocations;
    static std::string_view Name(ReviewLocations v);
    ANALYTIC_ENUM(BuyLocations, title, shop, ingame, result, levelup, chest)
    ANALYTIC_ENUM(RewardActions, close, claim, claim_free, more)
    ANALYTIC_ENUM(TitleActions, option, rank, achievement, start, shop, book, click_l1, click_l2, click_l3,
                  cancel_select, start_l1, start_l2, start_l3)
    ANALYTIC_ENUM(OptionActions, language, rate, credit, contact, moregames, policy, login, logout, rank,
                  achievement)
    ANALYTIC_ENUM(PauseActions, language, rate, credit, contact, moregames, policy, login, logout, rank,
                  achievement, option, resume, restart, exit)
    ANALYTIC_ENUM(ShopActions, gatcha, reward)
    ANALYTIC_ENUM(TutorialTypes, tutorial_show, first_move, first_drop, first_merge, first_clear_64,
                  first_clear_256)
    ANALYTIC_ENUM(InGameActions, pause, shop, levelup, click_bomb, click_levelup, cancel_bomb, cancel_levelup,
                  use_bomb, use_levelup, buy_bomb, buy_levelup, cancel_buy_item)
    ANALYTIC_ENUM(ResultActions, exit, revive, retry, next, skip, replay)
    ANALYTIC_ENUM(ContinueTypes, coin, ad)
#undef ANALYTIC_ENUM

    // The signed-in player's id and name, then the login with the platform type.
    static void ReportLogin();
    static void ReportRewardAdClick(RewardAdLocations name);
    static void ReportRewardAdClick(const std::string& name);
    static void ReportRewardAdEnd(RewardAdLocations name);
    static void ReportRewardAdEnd(const std::string& name);
    static void ReportInterstitialAd(InterstitialAdLocations name);
    static void ReportInterstitialAd(const std::string& name);
    static void ReportCrossPromotion(CrossPromotionLocations name, const std::string& app);
    static void ReportReviewAction(ReviewActions button);
    // Any offer record with `type` and `amount` (the screens' product).
    template <class Product>
    static void ReportBuy(const Product& product, BuyLocations location) {
        ReportBuy(product.type, product.amount, location);
    }
    static void ReportBuy(ProductItemType type, int amount, BuyLocations location);
    template <class Product>
    static void ReportUse(const Product& product) {
        ReportUse(product.type, product.amount);
    }
    static void ReportUse(ProductItemType type, int amount);
    // `button` is, as a rule, a member of one of the action enumerations.
    static void ReportButtonAction(EventNames action, const std::string& button);
    template <class Action>
        requires std::is_enum_v<Action>
    static void ReportButtonAction(EventNames action, Action button) {
        ReportButtonAction(action, std::string(Name(button)));
    }
    static void ReportTutorialAction(TutorialTypes type, bool isStart);
    // The mode is not sent.
    static void ReportGameStart(GameMode mode, int stage);
    static void ReportGameContinue(GameMode mode, int stage, ContinueTypes name);
    static void ReportGameFail(GameMode mode, int stage);
    static void ReportGameClear(GameMode mode, int stage);
};
