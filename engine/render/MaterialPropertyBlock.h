#pragma once
#include <map>
#include <optional>
#include <string>

#include "engine/core/Color.h"

namespace Engine {

// Values a renderer carries for its material's properties, so many renderers can share one
// material with their own settings. A draw reads a property from the block first.
class MaterialPropertyBlock {
public:
    void SetFloat(const std::string& key, float v) { floats_[key] = v; }
    void SetColor(const std::string& key, Color c) { colors_[key] = c; }
    std::optional<float> GetFloat(const std::string& key) const {
        auto it = floats_.find(key);
        return it == floats_.end() ? std::nullopt : std::optional<float>(it->second);
    }
    std::optional<Color> GetColor(const std::string& key) const {
        auto it = colors_.find(key);
        return it == colors_.end() ? std::nullopt : std::optional<Color>(it->second);
    }
    bool isEmpty() const { return floats_.empty() && colors_.empty(); }
    // Hands every value to add(key, bytes, size), floats first, each kind in key order.
    template <class F>
    void AddTo(F&& add) const {
        for (const auto& [k, v] : floats_) add(k, &v, sizeof v);
        for (const auto& [k, v] : colors_) add(k, &v, sizeof v);
    }
    void Clear() {
        floats_.clear();
        colors_.clear();
    }

private:
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
};

}  // namespace Engine
