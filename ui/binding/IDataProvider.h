#pragma once
#include "runtime/signals/Delegate.h"
#include "ui/binding/DataValue.h"

namespace Tavix {

// Handler of a bindable value's change: (newValue, oldValue), both untyped.
using ValueChangedDelegate = Delegate<void(const DataValue& newValue, const DataValue& oldValue)>;

// A bindable value seen without its type.
class IDataProvider {
public:
    virtual ~IDataProvider() = default;
    virtual void AddOnValueChanged(ValueChangedDelegate handler) = 0;
    virtual void RemoveOnValueChanged(const ValueChangedDelegate& handler) = 0;
    virtual DataValue Value() const = 0;
    virtual void SetValue(const DataValue& value) = 0;
};

// Typed view of a bindable value. Declared for callers that want one; the framework's values
// implement the untyped interface.
template <class T>
class ITypedDataProvider {
public:
    virtual ~ITypedDataProvider() = default;
    virtual T Get() const = 0;
    virtual void SetValue(const T& value) = 0;
};

}  // namespace Tavix
