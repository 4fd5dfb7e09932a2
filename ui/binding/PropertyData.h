#pragma once
#include <string>
#include <type_traits>

#include "runtime/signals/Multicast.h"
#include "ui/binding/IDataProvider.h"

namespace Tavix {

template <class T = void>
class PropertyData;

// A bindable value that raises onValueChanged(new, old) only on a real change. PropertyData<>
// is the untyped value; PropertyData<T> (bool, int, float, text) adds typed access.
template <>
class PropertyData<void> : public IDataProvider {
public:
    PropertyData() = default;
    // The first value is stored without raising anything: no handler can exist yet.
    explicit PropertyData(DataValue first) : value(std::move(first)) {}

    // Handlers run in the order they were added.
    Multicast<const DataValue&, const DataValue&> onValueChanged;
    DataValue value;

    void AddOnValueChanged(ValueChangedDelegate handler) override { onValueChanged.AddListener(std::move(handler)); }
    void RemoveOnValueChanged(const ValueChangedDelegate& handler) override { onValueChanged.RemoveListener(handler); }
    DataValue Value() const override { return value; }
    void Value(const DataValue& v) { SetValue(v); }
    void SetValue(const DataValue& v) override;
};

template <class T>
class PropertyData : public PropertyData<void>, public ITypedDataProvider<T> {
    static_assert(std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                      std::is_same_v<T, long long> || std::is_same_v<T, double> || std::is_same_v<T, std::string>,
                  "bindable values are bool, int, long long, float, double or text");

public:
    PropertyData() = default;
    explicit PropertyData(T first) : PropertyData<void>(DataValue(std::move(first))) {}

    // The typed value; an empty value reads as T's default.
    T Get() const override {
        const T* held = value.get_if<T>();
        return held ? *held : T{};
    }
    using PropertyData<void>::SetValue;
    using PropertyData<void>::Value;
    void SetValue(const T& v) override { PropertyData<void>::SetValue(DataValue(v)); }
};

}  // namespace Tavix
