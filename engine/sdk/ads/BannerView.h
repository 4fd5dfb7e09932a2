#pragma once
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/sdk/ads/AdCore.h"
#include "engine/sdk/ads/AdListener.h"
#include "engine/sdk/ads/AdRequest.h"

namespace Engine {

class GameObject;

// A banner strip of the stand-in network. A loaded banner shows itself (as networks do) at the
// bottom of the screen; Hide and Show toggle it; Destroy removes it. Its events (loaded, failed
// to load, opening on a tap) are raised on the network's thread.
class BannerView {
public:
    enum class AdSize { Banner };
    enum class AdPosition { Bottom };

    BannerView(std::string unitId, AdSize size, AdPosition position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    const std::string& unitId() const { return core_->unitId; }
    void SetListener(AdListener listener) { core_->SetListener(std::move(listener)); }
    void ClearListener() { core_->ClearListener(); }
    void Load(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();
    bool loaded() const { return core_->loaded.load(); }
    // The strip is on screen.
    bool visible() const;
    const AdRequest& lastRequest() const { return lastRequest_; }

private:
    struct Shared;
    void MakeStrip();

    std::shared_ptr<AdCore> core_;
    // What the main-thread work posted by the load reaches, even once this view is gone.
    std::shared_ptr<Shared> shared_;
    AdRequest lastRequest_;
};

}  // namespace Engine
