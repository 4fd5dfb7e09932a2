/*
 * Loads the game's settings by key and answers questions that need more than a stored value. The
 * constructor derives the catalog addresses from the hosts, and Apply derives them again when it
 * reads a host. Atlases are kept as paths and loaded on request, while the catalog address is
 * completed and the revive price chosen at each call.
 */
#include "game/settings/GameSettings.h"

#include <algorithm>

#include "core/time/TimeUtil.h"
#include "engine/core/Resources.h"
#include "engine/core/SettingsReader.h"
#include "engine/render/Atlas.h"

namespace {

// The "{0}" stays in the stored address as plain text until crossPromotionDataUrl replaces it.
constexpr const char* kCatalogPath = "/common-m{0}.json";
constexpr const char* kCatalogTestPath = "/_crosspromotion/common-m{0}.json";

// Both paths begin with a slash, so slashes at the end of the host are removed first: a host
// ending in "//" still gets a single one before the path.
std::string Join(const std::string& host, const char* path) {
    std::string h = host;
    while (!h.empty() && h.back() == '/') h.pop_back();
    return h + path;
}

// An empty path gives null without asking Resources, so users of the atlas getters must expect
// null.
std::shared_ptr<Engine::Atlas> LoadAtlas(const std::string& path) {
    return path.empty() ? nullptr : Engine::Resources::Load<Engine::Atlas>(path);
}

}  // namespace

// Members are initialized in the order the class declares them, so both hosts must stay declared
// before the addresses built from them.
GameSettings::GameSettings()
    : _crossPromotionDataUri(Join(_crossPromotionHost, kCatalogPath)),
      _crossPromotionDataTestUri(Join(_crossPromotionTestHost, kCatalogTestPath)) {}

// The strings are the names looked up in the settings data. Renaming a member must leave its
// string alone, or the data no longer matches.
void GameSettings::Apply(const Engine::SettingsReader& v) {
    v.Get("_version", _version);
    v.Get("_buildNumber", _buildNumber);
    v.Get("_iosTrackId", _iosTrackId);
    v.Get("_useDebugControls", _useDebugControls);
    v.Get("_useCrossPromotion", _useCrossPromotion);
    // The addresses follow their hosts unless authored in full.
    if (v.Get("_crossPromotionHost", _crossPromotionHost))
        _crossPromotionDataUri = Join(_crossPromotionHost, kCatalogPath);
    if (v.Get("_crossPromotionTestHost", _crossPromotionTestHost))
        _crossPromotionDataTestUri = Join(_crossPromotionTestHost, kCatalogTestPath);
    // Full addresses are read after their hosts. In the other order, the address derived from a
    // host would overwrite an authored one.
    v.Get("_crossPromotionDataUri", _crossPromotionDataUri);
    v.Get("_useCrossPromotionTest", _useCrossPromotionTest);
    v.Get("_crossPromotionDataTestUri", _crossPromotionDataTestUri);
    v.Get("_firstBannerDelay", _firstBannerDelay);
    v.Get("_interstitialFailureCount", _interstitialFailureCount);
    v.Get("_interstitialCount", _interstitialCount);
    v.Get("_interstitialScore", _interstitialScore);
    v.Get("_reviewInitialCount", _reviewInitialCount);
    v.Get("_reviewCount", _reviewCount);
    v.Get("_reviewIgnoireTime", _reviewIgnoireTime);
    v.Get("_timeLimitSceneToTitle", _timeLimitSceneToTitle);
    v.Get("_continueMaxCount", _continueMaxCount);
    v.Get("_continueMinScore", _continueMinScore);
    // The price list and `_reviveMax` are read independently and may disagree in length;
    // GetPriceRevive copes with that.
    v.Get("_priceRevive", _priceRevive);
    v.Get("_reviveMax", _reviveMax);
    v.Get("_priceStageSkip1", _priceStageSkip1);
    v.Get("_priceStageSkip2", _priceStageSkip2);
    v.Get("_skippedGoals", _skippedGoals);
    v.Get("_initialChefs", _initialChefs);
    v.Get("_initialItemBomb", _initialItemBomb);
    v.Get("_initialItemLevelUp", _initialItemLevelUp);
    v.Get("_shopAdRewardAmount", _shopAdRewardAmount);
    v.Get("_initialGoalA", _initialGoalA);
    v.Get("_initialGoalB", _initialGoalB);
    v.Get("_chefAtlas", _chefAtlas);
    v.Get("_guestAtlas", _guestAtlas);
    v.Get("_gameAtlas", _gameAtlas);
    v.Get("_unitSpriteLimit", _unitSpriteLimit);
    v.Get("_swipeSensibilityMin", _swipeSensibilityMin);
    v.Get("_swipeSensibilityMid", _swipeSensibilityMid);
    v.Get("_swipeSensibilityMax", _swipeSensibilityMax);
    v.Get("_dropSensibilityMin", _dropSensibilityMin);
    v.Get("_dropSensibilityMid", _dropSensibilityMid);
    v.Get("_dropSensibilityMax", _dropSensibilityMax);
    v.Get("_guestMax", _guestMax);
    v.Get("TEST_ALWAYS_SHOW_PROMOTION", TEST_ALWAYS_SHOW_PROMOTION);
    v.Get("TEST_DRAW_COLLISION_GRID", TEST_DRAW_COLLISION_GRID);
    // Constants copies the service values into its own maps on first use, so settings should be
    // applied before then.
    v.Get("_analyticApiKey", _analyticApiKey);
    v.Get("_adAppId", _adAppId);
    v.Get("_adBannerId", _adBannerId);
    v.Get("_adInterstitialId", _adInterstitialId);
    v.Get("_adVideoId", _adVideoId);
    v.Get("_adTestVideoId", _adTestVideoId);
}

std::shared_ptr<Engine::Atlas> GameSettings::chefAtlas() const { return LoadAtlas(_chefAtlas); }
std::shared_ptr<Engine::Atlas> GameSettings::guestAtlas() const { return LoadAtlas(_guestAtlas); }
std::shared_ptr<Engine::Atlas> GameSettings::gameAtlas() const { return LoadAtlas(_gameAtlas); }

// Returns an empty string when cross promotion is off or the chosen address is empty, so callers
// must test for that before using it.
std::string GameSettings::crossPromotionDataUrl() const {
    if (!_useCrossPromotion) return {};
    std::string uri = _useCrossPromotionTest ? _crossPromotionDataTestUri : _crossPromotionDataUri;
    if (uri.empty()) return uri;
    // Only the first placeholder is replaced, 3 being the length of "{0}"; an address without one
    // is kept as it is.
    if (auto at = uri.find("{0}"); at != std::string::npos) uri.replace(at, 3, "12");
    return uri + "?c=" + Tavix::TimeUtil::GetYYYYMMDD();
}

int GameSettings::GetPriceRevive(int index) const {
    // An empty table has to leave early: `last` would be -1, and std::clamp needs its lower bound
    // to be no greater than its upper one.
    if (_priceRevive.empty()) return 0;
    // A negative index or a table shorter than reviveMax must not read outside the table.
    int last = static_cast<int>(_priceRevive.size()) - 1;
    // With three prices and `_reviveMax` 5, index 4 is cut to 2, the last price. With `_reviveMax`
    // 2 the same index is cut to 1. A `_reviveMax` of 0 gives -1, which is raised to 0.
    int i = std::clamp(std::min(_reviveMax - 1, index), 0, last);
    return _priceRevive[static_cast<size_t>(i)];
}

// Values are stored as given and last until the next call, or until Apply reads these keys again.
void GameSettings::SetSwipeSensibility(float min, float mid, float max) {
    _swipeSensibilityMin = min;
    _swipeSensibilityMid = mid;
    _swipeSensibilityMax = max;
}

// Separate from the swipe values, so setting one group leaves the other unchanged.
void GameSettings::SetDropSensibility(float min, float mid, float max) {
    _dropSensibilityMin = min;
    _dropSensibilityMid = mid;
    _dropSensibilityMax = max;
}
