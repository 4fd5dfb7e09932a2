#include "ui/binding/BindingInfos.h"

#include "engine/core/Log.h"
#include "runtime/storage/SettingsRows.h"

namespace Tavix {

const BindingInfo* BindingInfos::operator[](const std::string& name) const {
    for (const auto& p : properties)
        if (p.name == name) return &p;
    return nullptr;
}

void BindingInfos::Apply(const Engine::SettingsReader& values) {
    SettingsRows::Read(values, "properties", properties, [](const Engine::SettingsReader& row, BindingInfo& info) {
        row.Get("name", info.name);
        int type = 0;
        row.Get("type", type);
        if (type < 0 || type > 4) {
            Engine::Log::Warning("[TAVIX::BindingInfos] Apply:: unknown type " + std::to_string(type) + " for " +
                                 info.name);
            type = 0;
        }
        info.type = static_cast<BindingFieldType>(type);
    });
}

}  // namespace Tavix
