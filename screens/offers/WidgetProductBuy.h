#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "screens/offers/OfferSetupError.h"
#include "screens/offers/ProductInfo.h"
#include "ui/sound/SoundItemInfo.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/UIButton.h"

namespace Tavix {
class UIPanelController;
}

// The button through which a screen offers a product for a rewarded video or for coins. A tap
// pays (the "ad_video" wait panel, or coins from the balance), shows the authored feedback panel
// on success or the panel for too few coins, and reports through onPurchased and onComplete;
// onComplete comes only once every panel the flow opened has closed.
class WidgetProductBuy : public Engine::Component {
public:
    using Predicate = std::function<bool(const ProductInfo&)>;

    // --- authored ---
    Engine::Ref<Engine::UIButton> btnBuy;
    bool useDisableState = false;
    bool usePredicateFunc = false;
    std::vector<Engine::Ref<Engine::GameObject>> widEnabledChildren;
    std::vector<Engine::Ref<Engine::GameObject>> widDisabledChildren;
    bool usePurchasedSound = false;
    Tavix::SoundItemInfo sndPurchased;
    std::string confirmPanelType = "UNKNOWN";
    std::string notEnoughPanelType = "UNKNOWN";
    std::string completeFeedbackPanelType = "UNKNOWN";

    // --- run time ---
    bool isInit = false;
    ProductInfo product;
    std::string adLocation;
    Predicate canBuy = [](const ProductInfo&) { return true; };
    std::function<void()> onClick;
    std::function<void(bool)> onPurchased;
    std::function<void(bool)> onComplete;
    bool isWaitingBuy = false;

    ~WidgetProductBuy() override;

    void Init(const ProductInfo& product_, std::string adLocation_, std::function<void()> onClick_,
              std::function<void(bool)> onPurchased_, std::function<void(bool)> onComplete_);
    void SetProduct(const ProductInfo& product_);
    void SetBuyPredicate(Predicate predicate);
    bool isEnabled() const;
    void isEnabled(bool on);
    // Does what a tap does.
    void Click();

    void OnComplete_BuyProduct_Money(bool success);
    void OnComplete_BuyProduct_Ad(bool success);

    virtual bool CanBuy() const;
    virtual bool UpdateStatus();
    virtual bool UpdateChildrenState();

    // Refuses a set-up that cannot work: a confirmation step (none exists) or a feedback key
    // missing from the panel table. Template builders call it; raises OfferSetupError.
    void CheckSetup() const;
    // Without probeFeedback the feedback key is only looked up, not built.
    void CheckSetup(bool probeFeedback) const;
    // Whether a panel key names a panel ("UNKNOWN" and empty name none).
    static bool IsSet(const std::string& panelType);

    void Awake() override;

private:
    void OnClick_Buy();
    void Buy();
    void OnComplete_BuyProduct(bool success);
    // Ends the flow: tells the screen, then takes taps again unless the offer's panel is closing.
    void Finish(bool success);
    bool HostPanelClosing() const;
    // Pushes a panel of the flow; onClose of it ends the flow with the given result.
    Tavix::UIPanelController* PushFlowPanel(const std::string& type, bool result);

    bool clickBound_ = false;
    bool setupRefused_ = false;
};
