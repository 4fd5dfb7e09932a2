#include "ui/binding/DataContext.h"

namespace Tavix {

void DataContext<void>::AddData(const std::string& type, std::shared_ptr<IDataProvider> dataProvider) {
    data[type] = std::move(dataProvider);
}

std::shared_ptr<IDataProvider> DataContext<void>::GetData(const std::string& type) const {
    auto it = data.find(type);
    return it == data.end() ? nullptr : it->second;
}

void DataContext<void>::SetData(const std::string& type, const DataValue& value) {
    if (auto p = GetData(type)) p->SetValue(value);
}

}  // namespace Tavix
