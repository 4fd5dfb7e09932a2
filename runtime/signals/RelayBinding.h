#pragma once
#include <memory>

#include "runtime/signals/IRelayBinding.h"
#include "runtime/signals/IRelayLinkBase.h"

namespace Tavix::Relays {

template <class TDelegate>
class RelayBinding final : public IRelayBinding {
public:
    // `alive` expires with the relay, so a binding kept longer than its relay turns inert.
    RelayBinding(IRelayLinkBase<TDelegate>* relay, std::weak_ptr<void> alive, TDelegate listener,
                 bool allowDuplicates)
        : relay_(relay), alive_(std::move(alive)), listener_(std::move(listener)),
          allowDuplicates_(allowDuplicates), enabled_(true) {}

    bool enabled() const override { return enabled_; }
    bool allowDuplicates() const override { return allowDuplicates_; }
    void allowDuplicates(bool allow) override { allowDuplicates_ = allow; }
    uint32_t listenerCount() const override { return Live() ? relay_->listenerCount() : 0; }

    bool Enable(bool enable) override {
        if (!Live() || enable == enabled_) return false;
        bool done = enable ? relay_->AddListener(listener_, allowDuplicates_) : relay_->RemoveListener(listener_);
        if (done) enabled_ = enable;
        return done;
    }

private:
    bool Live() const { return !alive_.expired(); }

    IRelayLinkBase<TDelegate>* relay_;
    std::weak_ptr<void> alive_;
    TDelegate listener_;
    bool allowDuplicates_;
    bool enabled_;
};

}  // namespace Tavix::Relays
