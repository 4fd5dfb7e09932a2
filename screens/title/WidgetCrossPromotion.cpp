/*
 * Takes a promotion from the catalogue to a playing clip. Init loads the catalogue; Show picks an
 * entry and passes it to PlayVideo, which plays the cached file or has FetchVideo download it
 * first. Both routes end in StartClip, which sets hasMedia so that later PlayVideo calls resume
 * the same clip. The isWatingData and isWatingMedia flags keep a second load from starting while
 * one is running.
 */
#include "screens/title/WidgetCrossPromotion.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tasks/CancelToken.h"
#include "game/settings/GameSettings.h"
#include "runtime/files/PersistentAssetProvider.h"
#include "services/analytics/AnalyticControl.h"
#include "services/promotion/PromotionClip.h"
#include "services/promotion/PromotionControl.h"
#include "services/promotion/PromotionLink.h"
#include "ui/navigation/UINavigationController.h"

using Tavix::PromotionControl;

namespace {

void ToggleBlocker(bool on) {
    if (auto* nav = Tavix::UINavigationController::instance()) nav->ToggleBlockerPanel(on);
}

}  // namespace

void WidgetCrossPromotion::Awake() {
    if (Engine::UIButton* b = btnOpen.get()) {
        Engine::Ref<WidgetCrossPromotion> self(this);
        b->onClick.emplace_back([self] {
            if (auto* w = self.get()) w->OnClick_Open();
        });
    }
}

void WidgetCrossPromotion::Init(Location location_, Callback onLoad) {
    if (isWatingData) return;
    location = location_;
    // After one successful load the catalogue is not requested again here; a failed load leaves
    // this flag false, so the next Init tries once more.
    if (isFetchedData) {
        if (onLoad) onLoad(PromotionControl::hasData);
        return;
    }
    // The flag and the callback are stored before CheckData is called, so an answer given within
    // that call finds both in place.
    isWatingData = true;
    onLoaded = std::move(onLoad);
    // Copied for the lambda, which has to know about the blocker even after the widget is gone.
    bool blocked = useBlockerPanel;
    if (blocked) ToggleBlocker(true);
    Engine::Ref<WidgetCrossPromotion> self(this);
    PromotionControl::CheckData(GameSettings::instance()->crossPromotionDataUrl(), [self, blocked](bool success) {
        if (auto* w = self.get()) {
            w->OnInitialized(success);
        } else if (blocked) {
            // The widget went with its screen: the blocker it raised must not stay up.
            ToggleBlocker(false);
        }
    });
}

void WidgetCrossPromotion::OnInitialized(bool success) {
    if (useBlockerPanel) ToggleBlocker(false);
    isWatingData = false;
    isFetchedData = success;
    // Moved out and cleared before it runs: the callback may call Init again, and clearing
    // afterwards would wipe the callback stored by that call.
    Callback callback = std::move(onLoaded);
    onLoaded = nullptr;
    // A load can succeed and still bring nothing to show, so success alone is not passed on.
    if (callback) callback(success ? PromotionControl::hasData : false);
}

void WidgetCrossPromotion::Show(Callback onShow, bool useLastData) {
    visible = true;
    if (type == MediaType::image) return;
    // With useLastData the entry and hasMedia are kept, so PlayVideo resumes the loaded clip.
    if (!useLastData) {
        isWatingMedia = false;
        hasMedia = false;
        data = PromotionControl::Get(false);
    }
    PlayVideo(std::move(onShow));
}

void WidgetCrossPromotion::Hide() {
    visible = false;
    if (type == MediaType::video) StopVideo();
}

void WidgetCrossPromotion::ResetVideo() {
    isWatingMedia = false;
    hasMedia = false;
    data = PromotionControl::Get(false);
}

void WidgetCrossPromotion::PlayVideo(Callback onShow) {
    if (!PromotionControl::hasData || !data) {
        if (onShow) onShow(false);
        return;
    }
    // The running download answers only the callback it was started with. The flag also stays set
    // after a download that stored nothing, which blocks retries until Show picks a new entry or
    // ResetVideo clears it.
    if (isWatingMedia) return;
    if (hasMedia) {
        gameObject()->SetActive(true);
        // Activating the object can run OnEnable, which calls PlayVideo and may already have
        // started the player; the isPlaying test avoids a second Play.
        if (auto* v = video.get(); v && !v->isPlaying()) v->Play();
        if (onShow) onShow(true);
        return;
    }
    std::string path = Tavix::PromotionClip::CacheFilepath(data->vidClip);
    if (!Tavix::PersistentAssetProvider::IsExists(path)) {
        isWatingMedia = true;
        FetchVideo(data->vidClip, path, std::move(onShow)).Forget();
        return;
    }
    StartClip(path);
    if (onShow) onShow(true);
}

void WidgetCrossPromotion::StartClip(const std::string& path) {
    // The state comes first: activating the object re-enters PlayVideo through OnEnable.
    hasMedia = true;
    Engine::VideoPlayer* v = video.get();
    // The path is set before activation, because OnEnable can start playback straight away.
    if (v) v->url = path;
    gameObject()->SetActive(true);
    if (v && !v->isPlaying()) v->Play();
}

Engine::Task<void> WidgetCrossPromotion::FetchVideo(std::string url, std::string cachedFilepath, Callback onShow) {
    // The coroutine is static and owns a handle and its strings by value, since the widget may be
    // destroyed while the download is awaited.
    return RunFetch(Engine::Ref<WidgetCrossPromotion>(this), std::move(url), std::move(cachedFilepath),
                    std::move(onShow));
}

Engine::Task<void> WidgetCrossPromotion::RunFetch(Engine::Ref<WidgetCrossPromotion> self, std::string url,
                                                  std::string path, Callback onShow) {
    WidgetCrossPromotion* w = self.get();
    if (!w || w->disposed || !w->gameObject()) co_return;
    try {
        // A named task: g++ 12 mishandles temporaries inside a co_await operand.
        auto download = Tavix::PromotionClip::Download(url, path, Engine::CancelToken::OnDestroy(w->gameObject()));
        // The token ties the download to the widget's object, so destroying the object cancels it.
        bool stored = co_await download;
        // The pointer from before the wait may be stale, so it is fetched again; disposed covers a
        // widget whose OnDestroy has run while the handle still resolves.
        w = self.get();
        if (!w || w->disposed) co_return;
        if (!stored) {
            // Nothing usable arrived (empty, too large, or not writable): stays hidden, and this
            // widget tries no further download until it picks again.
            if (onShow) onShow(false);
            co_return;
        }
        // Cleared before StartClip, or the PlayVideo call made through OnEnable would turn back at
        // the waiting check.
        w->isWatingMedia = false;
        w->StartClip(path);
        if (onShow) onShow(true);
    } catch (const std::exception& e) {
        Engine::Log::Info("WidgetCrossPromotion:: FetchVideo():: " + std::string(e.what()));
    }
}

void WidgetCrossPromotion::StopVideo() {
    if (!hasMedia) return;
    // Pauses and keeps hasMedia, so a later PlayVideo goes on with the same clip without loading
    // it again.
    if (auto* v = video.get(); v && v->isPlaying()) v->Pause();
}

void WidgetCrossPromotion::Click() {
    if (visible && hasMedia) OnClick_Open();
}

void WidgetCrossPromotion::OnClick_Open() {
    if (!data) return;
    AnalyticHelper::ReportCrossPromotion(location, data->appBundleId);
    // An entry without an appId is tracked by its link instead.
    Tavix::AnalyticControl::TrackPromotionClickDownload(data->appId.empty() ? data->appLink : data->appId);
    Tavix::PromotionLink::Open(*data);
}

void WidgetCrossPromotion::OnEnable() {
    // Before Show, visible is false, so activating the object alone starts no clip.
    if (visible && type == MediaType::video) PlayVideo(nullptr);
}

void WidgetCrossPromotion::OnDestroy() {
    // Drops the callback still waiting for the catalogue; disposed then makes a running fetch end
    // without touching the player.
    onLoaded = nullptr;
    disposed = true;
    visible = false;
    if (type == MediaType::video) StopVideo();
}
