/*
 * Takes one purchase from tap to outcome. OnClick_Buy marks the offer busy, then pays, opens the
 * panel for too few coins, or fails. Coins are settled within that call and a video when its wait
 * panel closes; both meet in OnComplete_BuyProduct. The flow ends in Finish, directly or when a
 * pushed panel closes, and a new path must end there too, or isWaitingBuy keeps blocking taps.
 * Subclasses add their display through the virtual UpdateStatus, which Init, SetProduct and a
 * settled payment call.
 */
#include "screens/offers/WidgetProductBuy.h"

#include "screens/rewards/Visibility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/storage/PrefBatch.h"
#include "engine/widgets/UIButton.h"
#include "game/data/GameData.h"
#include "screens/ads/PanelAdRewardVideo.h"
#include "screens/rewards/VPanelCompleteBuy.h"
#include "ui/navigation/PanelPrefabs.h"
#include "ui/navigation/UINavigationController.h"
#include "ui/sound/SoundUtil.h"

namespace {
constexpr const char* kTag = "[WidgetProductBuy] ";
}

WidgetProductBuy::~WidgetProductBuy() = default;

bool WidgetProductBuy::IsSet(const std::string& panelType) {
    return !panelType.empty() && panelType != Tavix::PanelPrefabs::UNKNOWN;
}

void WidgetProductBuy::CheckSetup() const { CheckSetup(true); }

void WidgetProductBuy::CheckSetup(bool probeFeedback) const {
    std::string where = gameObject() ? gameObject()->name() : std::string("?");
    if (IsSet(confirmPanelType))
        throw OfferSetupError(kTag + where + ": a confirmation step ('" + confirmPanelType +
                              "') is not supported; coin offers pay at once");
    if (!IsSet(completeFeedbackPanelType)) return;
    const Tavix::PanelPrefab* row = Tavix::PanelPrefabs::instance()->Get(completeFeedbackPanelType);
    auto prefab = row ? Engine::Resources::Load<Engine::Prefab>(row->prefab) : nullptr;
    // A key without a table row and a row whose prefab does not load both end here, with the same
    // message.
    if (!prefab)
        throw OfferSetupError(kTag + where + ": feedback panel '" + completeFeedbackPanelType +
                              "' is not in the panel table");
    if (!probeFeedback) return;
    // Builds the panel without a parent just to look for its component. It is destroyed before the
    // result is judged, so the throw below leaves no stray object behind.
    Engine::GameObject* probe = prefab->Instantiate(nullptr);
    bool isCompleteBuy = probe && probe->GetComponent<VPanelCompleteBuy>() != nullptr;
    if (probe) Engine::DestroyImmediate(probe);
    if (!isCompleteBuy)
        throw OfferSetupError(kTag + where + ": feedback panel '" + completeFeedbackPanelType +
                              "' does not grant a purchase (not a complete-buy panel)");
}

void WidgetProductBuy::Awake() {
    // A template built without its check must not take coins it cannot hand over.
    try {
        CheckSetup(false);  // the template builder probed the feedback panel itself
    } catch (const OfferSetupError& e) {
        Engine::Log::Error(e.what());
        setupRefused_ = true;
    }
}

void WidgetProductBuy::Init(const ProductInfo& product_, std::string adLocation_, std::function<void()> onClick_,
                            std::function<void(bool)> onPurchased_, std::function<void(bool)> onComplete_) {
    product = product_;
    adLocation = std::move(adLocation_);
    onClick = std::move(onClick_);
    onPurchased = std::move(onPurchased_);
    onComplete = std::move(onComplete_);
    // Init may run again to replace the product and callbacks; the flag keeps a second handler off
    // the button. Without a button it stays false, so a later Init tries again.
    if (!clickBound_) {
        if (Engine::UIButton* b = btnBuy.get()) {
            Engine::Ref<WidgetProductBuy> self(this);
            b->onClick.emplace_back([self] {
                if (WidgetProductBuy* w = self.get()) w->OnClick_Buy();
            });
            clickBound_ = true;
        }
    }
    UpdateStatus();
    isInit = true;
}

void WidgetProductBuy::SetProduct(const ProductInfo& product_) {
    product = product_;
    UpdateStatus();
}

void WidgetProductBuy::SetBuyPredicate(Predicate predicate) { canBuy = std::move(predicate); }

bool WidgetProductBuy::isEnabled() const {
    const Engine::UIButton* b = btnBuy.get();
    return b && b->isEnabled();
}

void WidgetProductBuy::isEnabled(bool on) {
    if (Engine::UIButton* b = btnBuy.get()) b->isEnabled(on);
}

void WidgetProductBuy::Click() { OnClick_Buy(); }

bool WidgetProductBuy::CanBuy() const { return GameData::instance()->CanBuy(product.price); }

bool WidgetProductBuy::UpdateStatus() {
    if (useDisableState) isEnabled(CanBuy() && (!usePredicateFunc || !canBuy || canBuy(product)));
    return UpdateChildrenState();
}

bool WidgetProductBuy::UpdateChildrenState() {
    // With useDisableState the button itself holds the answer, so UpdateStatus has to set it
    // first, and a widget without btnBuy counts as unavailable. Otherwise price and predicate are
    // checked afresh.
    bool available = useDisableState ? isEnabled() : CanBuy() && (!usePredicateFunc || !canBuy || canBuy(product));
    for (auto& c : widEnabledChildren) Visibility::Set(c.get(), available);
    for (auto& c : widDisabledChildren) Visibility::Set(c.get(), !available);
    return available;
}

void WidgetProductBuy::OnClick_Buy() {
    if (isWaitingBuy) return;
    isWaitingBuy = true;
    if (onClick) onClick();
    // A refused set-up ends before any payment: the tap still reaches onClick and then onComplete
    // with false, but not onPurchased.
    if (setupRefused_) {
        Finish(false);
        return;
    }
    if (CanBuy()) {
        Buy();
    } else if (product.price.type != MoneyType::ad && IsSet(notEnoughPanelType)) {
        // An opened panel ends the flow when it closes. Without a navigator there is no close to
        // wait for, so the flow ends here.
        if (!PushFlowPanel(notEnoughPanelType, false)) Finish(false);
    } else {
        Finish(false);
    }
}

void WidgetProductBuy::Buy() {
    // Asked again at payment, since the button can be enabled without the predicate having been
    // consulted. A refusal returns before any coins are taken or a video is opened.
    if (canBuy && !canBuy(product)) {
        if (onPurchased) onPurchased(false);
        Finish(false);
        return;
    }
    if (product.price.type == MoneyType::ad) {
        auto* nav = Tavix::UINavigationController::instance();
        if (!nav) {
            Engine::Log::Error(std::string(kTag) + "no navigator for the video");
            OnComplete_BuyProduct(false);
            return;
        }
        Tavix::UIPanelController* panel = nav->PushPanel("ad_video");
        panel->AddOnClose(this, "OnComplete_BuyProduct_Ad", &WidgetProductBuy::OnComplete_BuyProduct_Ad, true);
        if (auto* wait = dynamic_cast<PanelAdRewardVideo*>(panel)) wait->Init(adLocation);
        return;
    }
    // The price, what the payment action records and what the feedback panel grants on its Init
    // are one transaction.
    Engine::PrefBatch batch;
    OnComplete_BuyProduct(GameData::instance()->DecrMoney(product.price));
}

void WidgetProductBuy::OnComplete_BuyProduct_Money(bool success) { OnComplete_BuyProduct(success); }

void WidgetProductBuy::OnComplete_BuyProduct_Ad(bool success) {
    Engine::PrefBatch batch;  // the view count with what the video pays for
    // A price of several videos is collected over several taps. With amount 3, a returned count of
    // 1 or 2 turns success into false and ends this tap as a failed purchase, while 3 lets it
    // through. With amount 0 one video is enough and no view is counted.
    if (success && product.price.amount > 0)
        success = GameData::instance()->IncrRewardAdViewCount(product.id) >= product.price.amount;
    OnComplete_BuyProduct(success);
}

void WidgetProductBuy::OnComplete_BuyProduct(bool success) {
    if (onPurchased) onPurchased(success);
    // Needed after a failure too: a video that counts towards the price changes the remaining
    // number a subclass shows.
    UpdateStatus();
    if (!success) {
        Finish(false);
        return;
    }
    if (usePurchasedSound && !sndPurchased.itemId.empty()) Tavix::SoundUtil::Play(sndPurchased);
    if (IsSet(completeFeedbackPanelType)) {
        Tavix::UIPanelController* panel = PushFlowPanel(completeFeedbackPanelType, true);
        if (auto* feedback = dynamic_cast<VPanelCompleteBuy*>(panel)) {
            feedback->Init(product);
            return;
        }
        Engine::Log::Error(std::string(kTag) + "feedback panel '" + completeFeedbackPanelType +
                           "' is not a complete-buy panel");
        if (panel) return;  // its close still ends the flow
    }
    Finish(true);
}

Tavix::UIPanelController* WidgetProductBuy::PushFlowPanel(const std::string& type, bool result) {
    auto* nav = Tavix::UINavigationController::instance();
    if (!nav) return nullptr;
    Tavix::UIPanelController* panel = nav->PushPanel(type);
    Engine::Ref<WidgetProductBuy> self(this);
    Engine::EventDelegate::Add(
        panel->onClose,
        [self, result] {
            if (WidgetProductBuy* w = self.get()) w->Finish(result);
        },
        true);
    return panel;
}

bool WidgetProductBuy::HostPanelClosing() const {
    // Climbs from the offer's own object towards the root. The nearest panel decides, and an offer
    // outside any panel counts as not closing.
    for (const Engine::Transform* t = transform(); t; t = t->parent())
        if (auto* panel = t->gameObject()->GetComponent<Tavix::UIPanelController>()) return panel->willDispose();
    return false;
}

void WidgetProductBuy::Finish(bool success) {
    // The screen hears the outcome while the flow still runs. When that outcome closes the
    // screen (a paid revive), the offer stays busy until it is gone: it pays once.
    Engine::Ref<WidgetProductBuy> self(this);
    if (onComplete) onComplete(success);
    // onComplete may destroy this widget, so the handle is tested before the member is written.
    if (self && !HostPanelClosing()) isWaitingBuy = false;
}
