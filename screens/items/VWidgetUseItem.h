#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/settings/ProductItemType.h"
#include "runtime/signals/Relay.h"
#include "ui/binding/DataValue.h"

namespace Engine {
class GameObject;
class UIButton;
}  // namespace Engine
namespace Tavix {
class IDataProvider;
}

// Base of the item buttons of the play screen: one item kind, a use button, and the item's count
// in the data store followed through its bindable value. A tap with the item owned announces the
// kind on onUse; the play screen decides whether it can be used now.
class VWidgetUseItem : public Engine::Component {
public:
    using Predicate = std::function<bool(ProductItemType)>;

    ProductItemType type = ProductItemType::bomb;
    Engine::Ref<Engine::UIButton> btnUse;
    Engine::Ref<Engine::GameObject> widBadge;
    Predicate canUse = [](ProductItemType) { return true; };

    void Init(Predicate canUse_);
    Tavix::Relays::IRelayLink<ProductItemType>& onUse() { return _onUse.link(); }

    void OnClick_Use();
    virtual void UpdateState() = 0;

    void OnDestroy() override;

    // The bindable key of an item's count: "ITEM_BOMB" or "ITEM_LEVEL_UP".
    static std::string DataKey(ProductItemType type);

protected:
    bool owned() const;
    // Starts following the item's count; each change calls OnDataChanged.
    void Listen();
    void StopListening();
    virtual void OnDataChanged() { UpdateState(); }

private:
    void OnValueChanged(const Tavix::DataValue& now, const Tavix::DataValue& before);

    Tavix::Relays::Relay<ProductItemType> _onUse;
    std::shared_ptr<Tavix::IDataProvider> data_;
};
