/*
 * Takes a full-screen ad from load through show to close. Load and Show each start a new
 * generation and post their results to the network's thread, where the core drops those of an
 * older generation. Show uses up the load, opens a view and turns the view's hooks into listener
 * events.
 */
#include "engine/sdk/ads/FullScreenAd.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/sdk/ads/AdNetwork.h"
#include "engine/sdk/ads/AdNetworkSettings.h"
#include "engine/sdk/ads/FullScreenAdView.h"

namespace Engine {

FullScreenAd::FullScreenAd(FullScreenAdKind kind, std::string unitId)
    : kind_(kind), core_(std::make_shared<AdCore>(std::move(unitId))) {}

FullScreenAd::~FullScreenAd() { DestroyAd(); }

std::string FullScreenAd::Tag() const {
    return (kind_ == FullScreenAdKind::Rewarded ? "VIDEO " : "INTERSTITIAL ") + unitId();
}

// The weak pointer lets an ad go away with events still queued; they then do nothing.
void FullScreenAd::Post(uint64_t generation, AdCore::Event event, double delay, int setLoaded) {
    std::weak_ptr<AdCore> weak = core_;
    AdNetwork::PostEvent(AdNetwork::Now() + delay, [weak, generation, event, setLoaded] {
        if (auto core = weak.lock()) core->Raise(generation, event, setLoaded);
    });
}

void FullScreenAd::Load(const AdRequest& request) {
    AdNetwork::events();  // a load starts the network's thread when nothing has yet
    lastRequest_ = request;
    uint64_t gen = core_->NextGeneration();
    core_->loaded = false;
    bool fails = AdNetwork::DrawLoadFails();
    AdNetwork::Record(Tag() + (fails ? ": load will fail" : ": loading"));
    // The last argument makes the core set loaded together with the event, so a listener told of a
    // load already sees the ad as loaded.
    Post(gen, fails ? &AdListener::onAdFailedToLoad : &AdListener::onAdLoaded, AdNetwork::DrawLoadDelay(), fails ? 0 : 1);
}

void FullScreenAd::Show() {
    if (view_) return;  // one show at a time
    AdNetwork::events();
    uint64_t gen = core_->NextGeneration();
    // Moving the generation first settles any load result in flight, so this reads a final value.
    // The load is spent even when the show then fails, so another show needs a new load.
    bool wasLoaded = core_->loaded.exchange(false);
    // The failure chance is drawn only for a loaded ad.
    if (!wasLoaded || AdNetwork::DrawShowFails()) {
        AdNetwork::Record(Tag() + ": show failed");
        Post(gen, kind_ == FullScreenAdKind::Rewarded ? &AdListener::onAdFailedToShow : &AdListener::onAdClosed);
        return;
    }
    AdNetwork::Record(Tag() + ": showing");
    std::weak_ptr<AdCore> weak = core_;
    // View hooks fire on the main thread; posting them keeps listeners on the network's thread.
    auto raise = [weak, gen](AdCore::Event event) {
        AdNetwork::PostEvent(AdNetwork::Now(), [weak, gen, event] {
            if (auto core = weak.lock()) core->Raise(gen, event);
        });
    };
    FullScreenAdView::Hooks hooks;
    hooks.onRewardEarned = [raise] { raise(&AdListener::onUserEarnedReward); };
    hooks.onClosed = [raise] { raise(&AdListener::onAdClosed); };
    view_ = Ref<FullScreenAdView>(FullScreenAdView::Open(kind_, unitId(), std::move(hooks)));
    Post(gen, &AdListener::onAdOpening, AdNetworkSettings::Current()->openDelay);
}

FullScreenAdView* FullScreenAd::view() const { return view_.get(); }

void FullScreenAd::DestroyAd() {
    // Comes before the view is destroyed, so the close that the dying view reports belongs to an
    // old generation and stays silent.
    core_->NextGeneration();
    core_->loaded = false;
    core_->ClearListener();
    if (FullScreenAdView* v = view_.get(); v && World::Exists()) Engine::Destroy(v->gameObject());
    view_ = {};
}

}  // namespace Engine
