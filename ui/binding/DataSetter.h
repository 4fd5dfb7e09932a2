#pragma once
#include <exception>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "runtime/signals/Relay.h"
#include "ui/binding/DataContext.h"
#include "ui/binding/IDataProvider.h"

namespace Tavix {

template <class T = void>
class DataSetter;

// A component on a widget that binds one key of the current data context: it shows the key's
// value when enabled and follows every change. Before the context exists, or while the key is
// not registered, it looks again at the end of every frame while enabled.
//
// Authored fields are read when the component wakes: set them on an inactive object, then
// activate it.
template <>
class DataSetter<void> : public Engine::Component {
public:
    DataSetter();
    ~DataSetter() override;

    std::string dataTypeKey;
    // Stay subscribed while disabled.
    bool keepLiveOnDisabled = false;

    std::string dataType;
    std::shared_ptr<IDataProvider> data;
    bool isDataInitialized = false;
    bool isAwaken = false;
    Engine::RoutineHandle taskWaitDataContextReady;

    // Raised after every value the setter has shown.
    Relays::IRelayLink<>& onChanged() { return _onChanged.link(); }

    // Runs once, after the first look-up of the key.
    virtual void OnAwake() {}
    // A new value (the old one is empty when the setter shows its current value on enable).
    virtual void OnValueChanged(const DataValue& newValue, const DataValue& oldValue);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool isSubscribed() const { return subscribed_; }

protected:
    // Shows the provider's current value again on a later enable.
    virtual void OnVisible();
    Relays::Relay<> _onChanged;

private:
    void HandleValueChanged(const DataValue& newValue, const DataValue& oldValue);
    void Subscribe();
    void Unsubscribe();
    void BindOrWait();
    Engine::Routine DoWaitDataContextReady();

    bool subscribed_ = false;
    std::shared_ptr<IDataProvider> subscribedTo_;
};

// A setter for widgets that show values of type T: converts each value to T and hands it on.
template <class T>
class DataSetter : public DataSetter<void> {
public:
    using DataSetter<void>::OnValueChanged;
    void OnValueChanged(const DataValue& newValue, const DataValue& oldValue) override {
        (void)oldValue;
        T value{};
        if (const T* same = newValue.get_if<T>()) {
            value = *same;
        } else {
            try {
                value = newValue.template As<T>();
            } catch (const std::exception& e) {
                Engine::Log::Warning(std::string("[TAVIX::DataSetter<T>] OnValueChanged:: Couldn't convert new value '") +
                                     newValue.ToString() + "' to type '" + DataValue::TypeName<T>() +
                                     "', using default value: " + e.what());
                value = T{};
            }
        }
        OnValueChanged(value);
        _onChanged.Dispatch();
    }

protected:
    virtual void OnValueChanged(T newValue) = 0;
};

}  // namespace Tavix
