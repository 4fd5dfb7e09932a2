#pragma once
#include <map>
#include <string>

namespace Engine {

// One ad request: extra key-value pairs that the network reads (for example "npa" = "1" asks
// for non-personalised ads).
struct AdRequest {
    std::map<std::string, std::string> extras;

    AdRequest& AddExtra(const std::string& key, const std::string& value) {
        extras[key] = value;
        return *this;
    }
    bool nonPersonalised() const {
        auto it = extras.find("npa");
        return it != extras.end() && it->second == "1";
    }
};

}  // namespace Engine
