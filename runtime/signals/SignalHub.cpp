#include "runtime/signals/SignalHub.h"

#include "engine/core/Log.h"

namespace Tavix {

ISignal* SignalHub::Find(std::type_index type) const {
    auto it = index_.find(type);
    return it == index_.end() ? nullptr : signals[it->second].get();
}

ISignal* SignalHub::Register(std::type_index type, std::unique_ptr<ISignal> signal) {
    index_.emplace(type, signals.size());
    signals.push_back(std::move(signal));
    return signals.back().get();
}

void SignalHub::LogAlreadyRegistered(const std::string& typeName) {
    Engine::Log::Error("Signal already registered for type " + typeName);
}

ISignal* SignalHub::GetSignalByHash(const std::string& signalHash) {
    for (auto& s : signals)
        if (s->Hash() == signalHash) return s.get();
    return nullptr;
}

void SignalHub::AddListenerToHash(const std::string& signalHash, const Delegate<void()>& handler) {
    if (auto* s = dynamic_cast<ASignal<>*>(GetSignalByHash(signalHash))) s->AddListener(handler);
}

void SignalHub::RemoveListenerFromHash(const std::string& signalHash, const Delegate<void()>& handler) {
    if (auto* s = dynamic_cast<ASignal<>*>(GetSignalByHash(signalHash))) s->RemoveListener(handler);
}

}  // namespace Tavix
