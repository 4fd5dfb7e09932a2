/*
 * Converts the atlas index between JSON and memory, and tells whether it accounts for a list of
 * sources. Reading checks the kind, count and range of the values before it stores them and turns
 * a parse failure into a RenderError, so a caller gets either a whole index or an exception.
 * Writing has to keep the field names and the array orders that reading relies on.
 */
#include "engine/render/ArtCacheIndex.h"

#include <cfloat>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/render/RenderError.h"

namespace Engine {
namespace {

using nlohmann::json;

// A float of the index; a value no float holds is damage, not something to convert.
float Number(const json& v) {
    if (!v.is_number()) throw RenderError("a number is expected, not " + std::string(v.type_name()));
    const double d = v.get<double>();
    // Tested while still a double, because converting a value beyond the float range, such as
    // 1e39, is undefined.
    if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) throw RenderError("a number out of range");
    return static_cast<float>(d);
}

// The n numbers of an array of exactly n.
std::vector<float> Numbers(const json& v, size_t n, const char* what) {
    // The exact count is what makes the fixed subscripts in Parse valid.
    if (!v.is_array() || v.size() != n) throw RenderError(std::string(what) + " needs " + std::to_string(n) + " numbers");
    std::vector<float> out;
    for (const auto& e : v) out.push_back(Number(e));
    return out;
}

}  // namespace

ArtCacheIndex ArtCacheIndex::Parse(std::span<const std::uint8_t> bytes, int width, int height) {
    json j;
    try {
        j = json::parse(bytes.begin(), bytes.end());
    } catch (const json::exception& e) {
        throw RenderError(std::string("not JSON: ") + e.what());
    }
    if (!j.is_object()) throw RenderError("the index is not an object");
    ArtCacheIndex index;
    if (!j.contains("key") || !j["key"].is_string()) throw RenderError("the index has no key");
    index.key = j["key"].get<std::string>();
    if (!j.contains("sprites") || !j["sprites"].is_array()) throw RenderError("the index has no sprites");
    std::set<std::string> names;
    for (const auto& e : j["sprites"]) {
        if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) throw RenderError("a sprite without a name");
        Entry s;
        s.name = e["name"].get<std::string>();
        if (!names.insert(s.name).second) throw RenderError("two sprites named " + s.name);
        // A missing field becomes a null value, which Numbers refuses by the field's name, so
        // absence and a wrong type end the same way.
        auto r = Numbers(e.value("rect", json()), 4, "rect");
        s.rect = {r[0], r[1], r[2], r[3]};
        // An edge may lie on the picture's own edge: in an atlas 256 wide, x 200 with width 56
        // ends at 256 and passes, while width 57 is refused.
        if (s.rect.x < 0 || s.rect.y < 0 || s.rect.width < 0 || s.rect.height < 0 ||
            s.rect.xMax() > static_cast<float>(width) || s.rect.yMax() > static_cast<float>(height))
            throw RenderError("sprite " + s.name + " outside the atlas");
        auto b = Numbers(e.value("border", json()), 4, "border");
        s.border = {b[0], b[1], b[2], b[3]};
        auto p = Numbers(e.value("pivot", json()), 2, "pivot");
        s.pivot = {p[0], p[1]};
        s.pixelsPerUnit = Number(e.value("pixelsPerUnit", json()));
        index.sprites.push_back(std::move(s));
    }
    // Optional, because Dump leaves the list out when it is empty.
    if (j.contains("skipped")) {
        if (!j["skipped"].is_array()) throw RenderError("skipped is not a list");
        for (const auto& n : j["skipped"]) {
            if (!n.is_string()) throw RenderError("a skipped picture without a name");
            index.skipped.push_back(n.get<std::string>());
        }
    }
    return index;
}

std::string ArtCacheIndex::Dump() const {
    json j;
    j["key"] = key;
    j["sprites"] = json::array();
    // The JSON library takes a brace list of pairs that each start with a string as an object, so
    // every element here must stay a name with its value; the lists of numbers become arrays.
    for (const auto& s : sprites)
        j["sprites"].push_back({{"name", s.name},
                                {"rect", {s.rect.x, s.rect.y, s.rect.width, s.rect.height}},
                                {"border", {s.border.left, s.border.bottom, s.border.right, s.border.top}},
                                {"pivot", {s.pivot.x, s.pivot.y}},
                                {"pixelsPerUnit", s.pixelsPerUnit}});
    if (!skipped.empty()) j["skipped"] = skipped;
    return j.dump();
}

bool ArtCacheIndex::Covers(const std::vector<std::string>& names) const {
    // Skipped names count as known, or one source that cannot be drawn would make the index look
    // incomplete every time. Extra names in the index do not matter, and an empty list is covered.
    std::set<std::string> known(skipped.begin(), skipped.end());
    for (const auto& s : sprites) known.insert(s.name);
    for (const auto& n : names)
        if (!known.count(n)) return false;
    return true;
}

}  // namespace Engine
