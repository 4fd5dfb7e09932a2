#include "ui/binding/PropertyData.h"

namespace Tavix {

void PropertyData<void>::SetValue(const DataValue& v) {
    if (value == v) return;
    DataValue old = std::move(value);
    value = v;
    // Copies: a handler may write the value again while later handlers still run.
    DataValue now = value;
    if (!onValueChanged.empty()) onValueChanged.Dispatch(now, old);
}

}  // namespace Tavix
