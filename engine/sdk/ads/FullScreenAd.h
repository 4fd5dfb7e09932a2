#pragma once
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/sdk/ads/AdCore.h"
#include "engine/sdk/ads/AdListener.h"
#include "engine/sdk/ads/AdRequest.h"
#include "engine/sdk/ads/FullScreenAdKind.h"

namespace Engine {

class FullScreenAdView;

// A full-screen ad of the stand-in network: loads after a random delay (failing at the settings'
// rate), shows once per load, and raises its events on the network's thread. Destroying it (or
// the object going away) ends its show and silences every event still to come.
class FullScreenAd {
public:
    FullScreenAd(FullScreenAdKind kind, std::string unitId);
    virtual ~FullScreenAd();
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    const std::string& unitId() const { return core_->unitId; }
    FullScreenAdKind kind() const { return kind_; }
    void SetListener(AdListener listener) { core_->SetListener(std::move(listener)); }
    void ClearListener() { core_->ClearListener(); }

    void Load(const AdRequest& request);
    bool IsLoaded() const { return core_->loaded.load(); }
    // Shows a loaded ad; an ad that is not loaded, or whose show fails, reports the failure
    // (a rewarded ad as failed to show, an interstitial as closed without opening).
    void Show();
    // The view of the show in progress, or null.
    FullScreenAdView* view() const;
    const AdRequest& lastRequest() const { return lastRequest_; }
    // Raises one event of the current request at once on the calling thread, as the network's
    // thread does; lets a developer tool or a test play a network's odd orders of events.
    void Emit(AdCore::Event event) { core_->Raise(core_->generation(), event); }

protected:
    void DestroyAd();

private:
    void Post(uint64_t generation, AdCore::Event event, double delay = 0, int setLoaded = -1);
    std::string Tag() const;

    FullScreenAdKind kind_;
    std::shared_ptr<AdCore> core_;
    AdRequest lastRequest_;
    Ref<FullScreenAdView> view_;
};

}  // namespace Engine
