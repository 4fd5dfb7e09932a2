#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace Engine {

// Read-only view onto authored values (a JSON object). Get leaves the target unchanged when the
// key is absent or of the wrong kind, so constructor defaults survive.
class SettingsReader {
public:
    SettingsReader();
    ~SettingsReader();
    SettingsReader(const SettingsReader&);
    SettingsReader& operator=(const SettingsReader&);

    // Parses JSON text; nullopt (with the reason in error) when it is not a JSON object.
    static std::optional<SettingsReader> Parse(const std::string& json, std::string* error = nullptr);

    bool Has(const std::string& key) const;
    bool Get(const std::string& key, int& out) const;
    bool Get(const std::string& key, long long& out) const;
    bool Get(const std::string& key, float& out) const;
    bool Get(const std::string& key, double& out) const;
    bool Get(const std::string& key, bool& out) const;
    bool Get(const std::string& key, std::string& out) const;
    bool Get(const std::string& key, Vector2& out) const;  // [x, y] or {"x":..,"y":..}
    bool Get(const std::string& key, Vector3& out) const;  // [x, y, z] or object
    bool Get(const std::string& key, Color& out) const;    // [r, g, b, a] or "#RRGGBB[AA]"
    bool Get(const std::string& key, std::vector<int>& out) const;
    bool Get(const std::string& key, std::vector<float>& out) const;
    bool Get(const std::string& key, std::vector<std::string>& out) const;
    // Nested object, or an array of objects visited in order.
    std::optional<SettingsReader> Child(const std::string& key) const;
    bool ForEach(const std::string& key, const std::function<void(const SettingsReader&)>& fn) const;
    std::vector<std::string> Keys() const;
    std::string Dump() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
