#pragma once
#include <string>
#include <vector>

#include "engine/core/Resources.h"

namespace Engine {

// Package ids that count as installed on this machine (settings asset "InstalledPackages").
class InstalledPackages : public SettingsAsset {
public:
    void Apply(const SettingsReader& values) override { values.Get("packages", packages); }

    std::vector<std::string> packages;
};

}  // namespace Engine
