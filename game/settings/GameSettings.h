/*
 * Gathers tuning values in one shared object of private fields, each read through a small
 * accessor. The field initialisers run first, then the constructor body, and Apply can overwrite
 * the result, so a value read before Apply is still the default. Lists and stored texts are handed
 * out as references into this object, while the atlases and the daily catalogue address are
 * answered by value on request. Four setters, for version, build number and the two sensitivity
 * groups, change values while the game runs.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "runtime/singletons/SingletonSO.h"

namespace Engine {
// A declaration is enough here because the atlas accessors only name the type inside a shared_ptr;
// code that calls into an atlas has to include its header, as UnitArt.cpp does.
class Atlas;
}

// The game's tuning values: constructor defaults, with the authored values of
// content/settings/GameSettings.json (keys with a leading "_") over them.
class GameSettings : public Tavix::SingletonSO<GameSettings> {
public:
    GameSettings();

    // Two test switches the developer flips in the asset.
    bool TEST_ALWAYS_SHOW_PROMOTION = false;
    // Both switches are plain public fields without accessors, so any code holding the settings
    // can change them, not only the asset.
    bool TEST_DRAW_COLLISION_GRID = false;

    // The reference points at the shared object's own text, so a later version(v) changes what the
    // holder sees. Copy the string to keep the old value.
    const std::string& version() const { return _version; }
    void version(const std::string& v) { _version = v; }
    int buildNumber() const { return _buildNumber; }
    void buildNumber(int v) { _buildNumber = v; }
    const std::string& iosTrackId() const { return _iosTrackId; }
    bool useDebugControls() const { return _useDebugControls; }
    bool useCrossPromotion() const { return _useCrossPromotion; }
    // This is the stored address text; crossPromotionDataUrl() is the accessor that answers the
    // address for the current day, as a new string.
    const std::string& crossPromotionDataUri() const { return _crossPromotionDataUri; }
    bool useCrossPromotionTest() const { return _useCrossPromotionTest; }
    const std::string& crossPromotionDataTestUri() const { return _crossPromotionDataTestUri; }
    int firstBannerDelay() const { return _firstBannerDelay; }
    int interstitialFailureCount() const { return _interstitialFailureCount; }
    int interstitialCount() const { return _interstitialCount; }
    int interstitialScore() const { return _interstitialScore; }
    int reviewInitialCount() const { return _reviewInitialCount; }
    int reviewCount() const { return _reviewCount; }
    int reviewIgnoireTime() const { return _reviewIgnoireTime; }
    float timeLimitSceneToTitle() const { return _timeLimitSceneToTitle; }
    int continueMaxCount() const { return _continueMaxCount; }
    int continueMinScore() const { return _continueMinScore; }
    const std::vector<int>& priceRevive() const { return _priceRevive; }
    int reviveMax() const { return _reviveMax; }
    int priceStageSkip1() const { return _priceStageSkip1; }
    int priceStageSkip2() const { return _priceStageSkip2; }
    const std::vector<int>& skippedGoals() const { return _skippedGoals; }
    const std::vector<int>& initialChefs() const { return _initialChefs; }
    int initialItemBomb() const { return _initialItemBomb; }
    int initialItemLevelUp() const { return _initialItemLevelUp; }
    int shopAdRewardAmount() const { return _shopAdRewardAmount; }
    int initialGoalA() const { return _initialGoalA; }
    int initialGoalB() const { return _initialGoalB; }
    // The three atlases, loaded by their resource paths on first use (empty when not found).
    std::shared_ptr<Engine::Atlas> chefAtlas() const;
    // The caller shares ownership, so the atlas stays alive at least as long as the returned
    // pointer is held. Test it before use, as UnitArt does.
    std::shared_ptr<Engine::Atlas> guestAtlas() const;
    std::shared_ptr<Engine::Atlas> gameAtlas() const;
    // The path accessors answer only the resource path, "Atlases/Chef" by default, and load
    // nothing.
    const std::string& chefAtlasPath() const { return _chefAtlas; }
    const std::string& guestAtlasPath() const { return _guestAtlas; }
    const std::string& gameAtlasPath() const { return _gameAtlas; }
    int unitSpriteLimit() const { return _unitSpriteLimit; }
    float swipeSensibilityMin() const { return _swipeSensibilityMin; }
    float swipeSensibilityMid() const { return _swipeSensibilityMid; }
    float swipeSensibilityMax() const { return _swipeSensibilityMax; }
    float dropSensibilityMin() const { return _dropSensibilityMin; }
    float dropSensibilityMid() const { return _dropSensibilityMid; }
    float dropSensibilityMax() const { return _dropSensibilityMax; }
    int guestMax() const { return _guestMax; }

    // Service identifiers of the deployment, handed to the services at start-up.
    const std::string& analyticApiKey() const { return _analyticApiKey; }
    const std::string& adAppId() const { return _adAppId; }
    const std::string& adBannerId() const { return _adBannerId; }
    const std::string& adInterstitialId() const { return _adInterstitialId; }
    const std::string& adVideoId() const { return _adVideoId; }
    const std::string& adTestVideoId() const { return _adTestVideoId; }

    // Today's catalogue address, empty when cross-promotion is off.
    std::string crossPromotionDataUrl() const;
    // Price of the next revive after `index` revives in this run.
    int GetPriceRevive(int index) const;
    // All three parameters are floats, so the compiler can't catch a swapped order: the smallest
    // comes first, then the middle, then the largest.
    void SetSwipeSensibility(float min, float mid, float max);
    void SetDropSensibility(float min, float mid, float max);

    // The field initialisers have finished before this can be called, so a field it leaves alone
    // keeps the value it already had.
    void Apply(const Engine::SettingsReader& values) override;

private:
    std::string _version = "1";
    int _buildNumber = 1;
    std::string _iosTrackId;
    bool _useDebugControls = false;
    bool _useCrossPromotion = true;
    // Hosts of the two promotion servers; the addresses below are built on them unless authored.
    std::string _crossPromotionHost = "https://promotion.invalid";
    std::string _crossPromotionTestHost = "https://promotion-test.invalid";
    // Has no initialiser, so it's empty until the constructor body or Apply fills it; the test
    // address below starts the same way.
    std::string _crossPromotionDataUri;
    bool _useCrossPromotionTest = false;
    std::string _crossPromotionDataTestUri;
    int _firstBannerDelay = 60;
    int _interstitialFailureCount = 2;
    int _interstitialCount = 2;
    int _interstitialScore = 10;
    int _reviewInitialCount = 1;
    int _reviewCount = 3;
    int _reviewIgnoireTime = 10800;
    float _timeLimitSceneToTitle = 600.0f;
    int _continueMaxCount = 1;
    int _continueMinScore = 10;
    // The default list has four prices and _reviveMax is also 4. A change to either one calls for
    // a look at the other and at GetPriceRevive.
    std::vector<int> _priceRevive{100, 200, 500, 1000};
    int _reviveMax = 4;
    int _priceStageSkip1 = 200;
    int _priceStageSkip2 = 300;
    std::vector<int> _skippedGoals{10, 11, 12};
    // The braces make a list with one element, the id 0, not an empty list.
    std::vector<int> _initialChefs{0};
    int _initialItemBomb = 0;
    int _initialItemLevelUp = 0;
    int _shopAdRewardAmount = 150;
    int _initialGoalA = 6;
    int _initialGoalB = 8;
    std::string _chefAtlas = "Atlases/Chef";
    std::string _guestAtlas = "Atlases/Guest";
    std::string _gameAtlas = "Atlases/Game";
    int _unitSpriteLimit = 60;
    // The middle value is set by itself and isn't derived: 0.9 is not the average of 0.6 and 1.8,
    // which would be 1.2. The drop values work the same way.
    float _swipeSensibilityMin = 0.6f;
    float _swipeSensibilityMid = 0.9f;
    float _swipeSensibilityMax = 1.8f;
    float _dropSensibilityMin = 0.4f;
    float _dropSensibilityMid = 0.8f;
    float _dropSensibilityMax = 1.8f;
    int _guestMax = 15;
    // These identifiers have no initialisers, so they are empty strings unless the constructor
    // body or Apply sets them.
    std::string _analyticApiKey;
    std::string _adAppId;
    std::string _adBannerId;
    std::string _adInterstitialId;
    std::string _adVideoId;
    std::string _adTestVideoId;
};
