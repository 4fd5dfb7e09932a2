/*
 * Loads a banner, draws its strip and reports its events. Load draws the outcome on the main
 * thread and posts it to the network's thread, which raises the listener event and hands the strip
 * change back to the main thread. Posted work holds weak pointers and the generation it was made
 * for, so a newer load or a destroyed view turns it into nothing.
 */
#include "engine/sdk/ads/BannerView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/sdk/ads/AdNetwork.h"
#include "engine/sdk/ads/AdNetworkSettings.h"
#include "engine/sdk/overlay/OverlayWidgets.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIRoot.h"

namespace Engine {

// Touched on the main thread only, so it needs no lock; the network's thread just carries a weak
// pointer to it.
struct BannerView::Shared {
    Ref<GameObject> strip;
    bool wantVisible = false;
    bool hiddenByApp = false;
    bool alive = true;
};

BannerView::BannerView(std::string unitId, AdSize, AdPosition)
    : core_(std::make_shared<AdCore>(std::move(unitId))), shared_(std::make_shared<Shared>()) {}

BannerView::~BannerView() { Destroy(); }

void BannerView::Load(const AdRequest& request) {
    AdNetwork::events();
    lastRequest_ = request;
    uint64_t gen = core_->NextGeneration();
    // Cleared after the generation moves on: an earlier load can then no longer set it back to
    // true.
    core_->loaded = false;
    bool fails = AdNetwork::DrawLoadFails();
    std::weak_ptr<AdCore> weak = core_;
    std::weak_ptr<Shared> shared = shared_;
    std::string tag = "BANNER " + unitId();
    AdNetwork::PostEvent(AdNetwork::Now() + AdNetwork::DrawLoadDelay(), [weak, shared, gen, fails, tag] {
        auto core = weak.lock();
        if (!core || core->generation() != gen) return;
        AdNetwork::Record(tag + (fails ? ": failed to load" : ": loaded"));
        if (!fails) {
            // A loaded banner shows itself; the strip is made on the main thread.
            AdNetwork::PostToMain([shared, weak, gen] {
                // Checked again here because the view may have been destroyed or reloaded between
                // the network's event and this frame.
                auto s = shared.lock();
                auto c = weak.lock();
                if (!s || !s->alive || !c || c->generation() != gen) return;
                // Shown by default, unless the app hid the view while it loaded.
                if (s->hiddenByApp) return;
                s->wantVisible = true;
                if (auto* strip = s->strip.get()) strip->SetActive(true);
            });
        }
        core->Raise(gen, fails ? &AdListener::onAdFailedToLoad : &AdListener::onAdLoaded, fails ? 0 : 1);
    });
    MakeStrip();
}

void BannerView::MakeStrip() {
    // A reload keeps the existing strip, with its present visibility.
    if (shared_->strip) return;
    int height = AdNetworkSettings::Current()->bannerHeight;
    auto* root = World::Get().FindObjectOfType<UIRoot>();
    float canvasHeight = root ? root->activeSize().y : 1920.0f;
    auto* panel = OverlayWidgets::Panel("AdNetworkBanner", 0, false);
    // Half the canvas down, then half the strip up: 1920 high with a 150 strip gives -960 + 75 =
    // -885.
    panel->transform()->localPosition({0, -canvasHeight / 2 + height / 2.0f, 0});
    std::weak_ptr<AdCore> weak = core_;
    GameObject* strip = OverlayWidgets::Button(panel->transform(), "Strip", "Test banner", {0, 0, 0}, 1080, height,
                                               Color(0.95f, 0.8f, 0.25f), 0, [weak] {
                                                   auto core = weak.lock();
                                                   if (!core) return;
                                                   // Taken at the tap, so a reload before the event
                                                   // runs drops that tap.
                                                   uint64_t gen = core->generation();
                                                   AdNetwork::PostEvent(AdNetwork::Now(), [weak, gen] {
                                                       if (auto c = weak.lock()) c->Raise(gen, &AdListener::onAdOpening);
                                                   });
                                               });
    (void)strip;
    shared_->strip = Ref<GameObject>(panel->gameObject());
    panel->gameObject()->SetActive(shared_->wantVisible);
}

void BannerView::Show() {
    shared_->wantVisible = true;
    shared_->hiddenByApp = false;
    // Before a load finishes this keeps the strip hidden; clearing hiddenByApp lets the finished
    // load reveal it.
    if (auto* strip = shared_->strip.get()) strip->SetActive(core_->loaded.load());
}

void BannerView::Hide() {
    shared_->wantVisible = false;
    shared_->hiddenByApp = true;
    if (auto* strip = shared_->strip.get()) strip->SetActive(false);
}

bool BannerView::visible() const {
    auto* strip = shared_->strip.get();
    return strip && strip->activeSelf();
}

// Also run by the destructor, so a second call must find nothing left to do. Not to be called from
// a listener, which runs under the lock taken here.
void BannerView::Destroy() {
    core_->NextGeneration();
    core_->loaded = false;
    core_->ClearListener();
    shared_->alive = false;
    // The view may outlive the world, and then there is no strip to destroy.
    if (auto* strip = shared_->strip.get(); strip && World::Exists()) Engine::Destroy(strip);
    shared_->strip = {};
}

}  // namespace Engine
