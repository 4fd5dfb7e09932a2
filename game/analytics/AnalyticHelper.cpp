/*
 * Turns the game's report calls into analytics events. Most reports pass an enumeration member or
 * a text through SendOne or Send, which look up the event's name with Name and hand it with its
 * parameters to TrackCustomEvent; purchases, uses and the login go to the analytics facade's own
 * calls instead. Name resolves most members through NthName, which cuts the text out of the
 * enumeration's declaration. Nothing is stored here between reports.
 */
#include "game/analytics/AnalyticHelper.h"

#include "services/analytics/AnalyticControl.h"
#include "services/social/SocialControl.h"

namespace {

using Params = Tavix::AnalyticControl::StringDictionary;

void Send(AnalyticHelper::EventNames event, Params params) {
    Tavix::AnalyticControl::TrackCustomEvent(std::string(AnalyticHelper::Name(event)), &params);
}

// For events with a single parameter. The value is copied into a string of its own, so a view into
// the middle of a longer list can be passed without a terminator.
void SendOne(AnalyticHelper::EventNames event, const char* key, std::string_view value) {
    Params params;
    params.Set(key, std::string(value));
    Send(event, std::move(params));
}

}  // namespace

using E = AnalyticHelper::EventNames;

// Walks the list one comma at a time, counting from 0, and trims the spaces around each item. With
// "pause, result, levelup_even" and index 1 it drops "pause" and returns "result". The index is
// the member's number, so the enumerations must be numbered from 0 without explicit values.
std::string_view AnalyticHelper::NthName(std::string_view list, int index) {
    for (int i = 0;; ++i) {
        size_t comma = list.find(',');
        std::string_view item = list.substr(0, comma);
        while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        if (i == index) return item;
        // The last item has no comma after it, so an index past the end stops here. A negative
        // index ends here too, as i never equals it.
        if (comma == std::string_view::npos) return "unknown";
        list.remove_prefix(comma + 1);
    }
}

// This enumeration is declared outside the macro, so its texts are written by hand: a new member
// needs a case here or it is sent as "unknown".
std::string_view AnalyticHelper::Name(ReviewLocations v) {
    switch (v) {
        case ReviewLocations::ingame: return "ingame";
        case ReviewLocations::levelup: return "levelup";
    }
    return "unknown";
}

void AnalyticHelper::ReportLogin() {
    Tavix::SocialControl* social = Tavix::SocialControl::instance();
    std::string uid = social->userId();
    Tavix::AnalyticControl::SetUserId(uid, social->userName());
    Tavix::AnalyticControl::TrackLogin(uid, social->type());
}

void AnalyticHelper::ReportRewardAdClick(RewardAdLocations name) { SendOne(E::AD_CLICK, "name", Name(name)); }
void AnalyticHelper::ReportRewardAdClick(const std::string& name) { SendOne(E::AD_CLICK, "name", name); }
void AnalyticHelper::ReportRewardAdEnd(RewardAdLocations name) { SendOne(E::AD_END, "name", Name(name)); }
void AnalyticHelper::ReportRewardAdEnd(const std::string& name) { SendOne(E::AD_END, "name", name); }
void AnalyticHelper::ReportInterstitialAd(InterstitialAdLocations name) { SendOne(E::VIDEO_SHOW, "name", Name(name)); }
void AnalyticHelper::ReportInterstitialAd(const std::string& name) { SendOne(E::VIDEO_SHOW, "name", name); }

void AnalyticHelper::ReportCrossPromotion(CrossPromotionLocations name, const std::string& app) {
    Send(E::CROSSPROMOTION_CLICK, {{"name", std::string(Name(name))}, {"app", app}});
}

void AnalyticHelper::ReportReviewAction(ReviewActions button) { SendOne(E::REVIEW_ACTION, "button", Name(button)); }

void AnalyticHelper::ReportBuy(ProductItemType type, int amount, BuyLocations location) {
    Tavix::AnalyticControl::TrackBuy(std::string(ProductItemTypeName(type)), amount, std::string(Name(location)));
}

void AnalyticHelper::ReportUse(ProductItemType type, int amount) {
    Tavix::AnalyticControl::TrackUse(std::string(ProductItemTypeName(type)), amount, "");
}

void AnalyticHelper::ReportButtonAction(EventNames action, const std::string& button) {
    SendOne(action, "button", button);
}

void AnalyticHelper::ReportTutorialAction(TutorialTypes type, bool isStart) {
    SendOne(isStart ? E::TUTORIAL_START : E::TUTORIAL_END, "type", Name(type));
}

void AnalyticHelper::ReportGameStart(GameMode /*mode*/, int stage) {
    SendOne(E::STAGE_START, "stage", std::to_string(stage));
}

void AnalyticHelper::ReportGameContinue(GameMode /*mode*/, int stage, ContinueTypes name) {
    Send(E::STAGE_CONTINUE, {{"stage", std::to_string(stage)}, {"name", std::string(Name(name))}});
}

void AnalyticHelper::ReportGameFail(GameMode /*mode*/, int stage) { SendOne(E::STAGE_FAIL, "stage", std::to_string(stage)); }

void AnalyticHelper::ReportGameClear(GameMode /*mode*/, int stage) {
    SendOne(E::STAGE_CLEAR, "stage", std::to_string(stage));
}
