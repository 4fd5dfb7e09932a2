#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tasks/Task.h"
#include "engine/video/VideoPlayer.h"
#include "engine/widgets/UIButton.h"
#include "game/analytics/AnalyticHelper.h"
#include "screens/title/MediaType.h"
#include "services/promotion/PromotionInfo.h"

// The cross-promotion video of the title and the game-over panel: loads the catalogue, downloads
// the picked app's clip into its cache file once, plays it, and opens the app on a tap.
//
// Its object starts inactive in the template and is activated once a clip plays, so the open
// button can only be pressed over a playing clip.
class WidgetCrossPromotion : public Engine::Component {
public:
    using Callback = std::function<void(bool)>;
    using Location = AnalyticHelper::CrossPromotionLocations;

    // --- authored ---
    bool useBlockerPanel = false;
    Engine::Ref<Engine::UIButton> btnOpen;
    MediaType type = MediaType::video;
    Engine::Ref<Engine::VideoPlayer> video;

    // --- state ---
    Location location = Location::title;
    std::optional<Tavix::PromotionInfo> data;
    bool isWatingData = false;
    bool isFetchedData = false;
    bool isWatingMedia = false;
    bool hasMedia = false;
    bool visible = false;
    Callback onLoaded;
    bool disposed = false;

    // Makes sure the catalogue is loaded; onLoad hears whether there is anything to show. A call
    // made while a load is under way is ignored (its onLoad is never called).
    void Init(Location location_, Callback onLoad);
    // Shows the entry's clip, picking a new entry first unless useLastData; onShow hears whether
    // a clip plays (not called while a download is under way).
    void Show(Callback onShow, bool useLastData);
    void Hide();
    void ResetVideo();
    void PlayVideo(Callback onShow);
    // Downloads the clip into cachedFilepath and plays it; nobody awaits it.
    Engine::Task<void> FetchVideo(std::string url, std::string cachedFilepath, Callback onShow);
    void StopVideo();
    // Acts as the open button while the widget is visible and its clip is loaded.
    void Click();
    void OnClick_Open();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnInitialized(bool success);
    // Points the player at the clip file and shows the widget playing it.
    void StartClip(const std::string& path);
    static Engine::Task<void> RunFetch(Engine::Ref<WidgetCrossPromotion> self, std::string url, std::string path,
                                       Callback onShow);
};
