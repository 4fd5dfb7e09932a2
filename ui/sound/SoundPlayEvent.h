#pragma once
#include "runtime/events/EventBusExtension.h"
#include "ui/sound/EnumNameTable.h"
#include "ui/sound/SoundPlayMultiBase.h"

namespace Tavix {

// Plays the item of each enumeration value raised on the event bus (default tag) while its
// object lives. Keys are authored as member names of T (see EnumNameTable).
template <class T>
class SoundPlayEvent : public SoundPlayMultiBase<T> {
public:
    void PrepareTable() override {
        this->table = this->template BuildTable<T>([](const std::string& k) {
            auto v = ParseEnumName<T>(k);
            if (!v) throw InvalidCastException("'" + k + "' names no member of " + TypeNameOf<T>::shortName());
            return *v;
        });
    }
    void OnAwake() override {
        EventBusSystem::EventBusExtension::BindUntilDestroy<T>(
            this->gameObject(), EventBusSystem::EventBusExtension::Callback<T>(this, &SoundPlayEvent::OnEvent));
    }
    virtual void OnEvent(const T& e) { this->Play(e); }
};

}  // namespace Tavix
