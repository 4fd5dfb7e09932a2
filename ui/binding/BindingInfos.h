#pragma once
#include <string>
#include <vector>

#include "runtime/singletons/SingletonSO.h"

namespace Tavix {

enum class BindingFieldType { Int = 0, Float = 1, String = 2, Bool = 3, BigInteger = 4 };

struct BindingInfo {
    std::string name;
    BindingFieldType type = BindingFieldType::Int;
};

// The bindable keys, described for the authoring tools ("BindingInfos" settings asset).
class BindingInfos : public SingletonSO<BindingInfos> {
public:
    std::vector<BindingInfo> properties;

    // The first entry of that name, or null.
    const BindingInfo* operator[](const std::string& name) const;

    void Apply(const Engine::SettingsReader& values) override;
};

}  // namespace Tavix
