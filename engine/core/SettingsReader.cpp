/*
 * Parses JSON text into an immutable document and reads typed values out of it by key. Each reader
 * holds a shared pointer to the whole document and a raw pointer to one node in it; Child and
 * ForEach make further readers onto inner nodes without copying the document, so a child may
 * outlive its parent. The Get overloads look a key up through Field, check its type, and write the
 * target only once the whole value has passed.
 */
#include "engine/core/SettingsReader.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <cstdint>

namespace Engine {

using json = nlohmann::json;

struct SettingsReader::Impl {
    std::shared_ptr<const json> root;  // keeps the document alive for child views
    // Points into root's document, so the two must be set together; a node without its root could
    // dangle.
    const json* node = nullptr;
};

// Starts on an empty object, so a default reader is usable: Has and Get return false and Dump
// gives {}.
SettingsReader::SettingsReader() : impl_(std::make_unique<Impl>()) {
    auto doc = std::make_shared<const json>(json::object());
    impl_->root = doc;
    impl_->node = doc.get();
}
SettingsReader::~SettingsReader() = default;
// Copies the two pointers, not the document, which both readers then share as const.
SettingsReader::SettingsReader(const SettingsReader& o) : impl_(std::make_unique<Impl>(*o.impl_)) {}
SettingsReader& SettingsReader::operator=(const SettingsReader& o) {
    if (this != &o) impl_ = std::make_unique<Impl>(*o.impl_);
    return *this;
}

namespace {
// Settings are shallow; anything nested deeper is refused while parsing, so no later walk or dump
// (both recursive) can run out of stack on it.
constexpr int kMaxDepth = 64;
struct TooDeep {};
}  // namespace

std::optional<SettingsReader> SettingsReader::Parse(const std::string& text, std::string* error) {
    try {
        auto limitDepth = [](int depth, json::parse_event_t event, json&) {
            // The root is reported at depth 0, so 64 nested levels pass and the opening bracket of
            // the 65th throws before its contents are read.
            if ((event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) &&
                depth >= kMaxDepth)
                throw TooDeep{};
            return true;
        };
        auto doc = std::make_shared<const json>(json::parse(text, limitDepth));
        if (!doc->is_object()) {
            if (error) *error = "top level is not an object";
            return std::nullopt;
        }
        SettingsReader r;
        r.impl_->root = doc;
        r.impl_->node = doc.get();
        return r;
    } catch (const json::parse_error& e) {
        // Only the position: the parser's own message quotes the text it read, and settings may
        // hold secrets.
        if (error) *error = "not valid JSON (at byte " + std::to_string(e.byte) + ")";
        return std::nullopt;
    } catch (const TooDeep&) {
        if (error) *error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return std::nullopt;
    } catch (const std::exception&) {
        // Other library errors end here, such as a number too large for a double.
        if (error) *error = "not valid JSON";
        return std::nullopt;
    }
}

namespace {
// Null for a missing key, but a key holding JSON null gives a valid pointer: Has is then true
// while each Get fails on the type.
const json* Field(const json* node, const std::string& key) {
    if (!node || !node->is_object()) return nullptr;
    auto it = node->find(key);
    return it == node->end() ? nullptr : &*it;
}

// An integer within the 32-bit range; a larger one (also an unsigned one past the signed range,
// which a plain conversion wraps to a negative value) is refused.
bool Int32(const json& j, int& out) {
    if (!j.is_number_integer()) return false;
    // The parser stores non-negative integers as unsigned, so 3000000000 is refused here against
    // 2147483647; negatives take the signed path below. A value written 5.0 is a float and was
    // refused above.
    if (j.is_number_unsigned()) {
        auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(INT32_MAX)) return false;
        out = static_cast<int>(u);
        return true;
    }
    auto v = j.get<long long>();
    if (v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

bool Num(const json& j, double& out) {
    if (!j.is_number()) return false;
    out = j.get<double>();
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

bool SettingsReader::Has(const std::string& key) const { return Field(impl_->node, key) != nullptr; }

bool SettingsReader::Get(const std::string& key, int& out) const {
    auto* f = Field(impl_->node, key);
    return f && Int32(*f, out);
}
bool SettingsReader::Get(const std::string& key, long long& out) const {
    auto* f = Field(impl_->node, key);
    if (!f || !f->is_number_integer()) return false;
    // Above LLONG_MAX the conversion would wrap to a negative number.
    if (f->is_number_unsigned() && f->get<std::uint64_t>() > static_cast<std::uint64_t>(LLONG_MAX)) return false;
    out = f->get<long long>();
    return true;
}
bool SettingsReader::Get(const std::string& key, float& out) const {
    double d;
    auto* f = Field(impl_->node, key);
    if (!f || !Num(*f, d)) return false;
    out = static_cast<float>(d);
    return true;
}
bool SettingsReader::Get(const std::string& key, double& out) const {
    auto* f = Field(impl_->node, key);
    return f && Num(*f, out);
}
bool SettingsReader::Get(const std::string& key, bool& out) const {
    auto* f = Field(impl_->node, key);
    if (!f || !f->is_boolean()) return false;
    out = f->get<bool>();
    return true;
}
bool SettingsReader::Get(const std::string& key, std::string& out) const {
    auto* f = Field(impl_->node, key);
    if (!f || !f->is_string()) return false;
    out = f->get<std::string>();
    return true;
}

// Reads floats from an array by position or from an object by name. An array needs minCount to
// names.size() numbers; an object may omit names. Slots not given keep what dst held, which is why
// callers prefill it. An object that fails may leave dst partly written, so callers pass a scratch
// array.
static bool Floats(const json* f, std::initializer_list<const char*> names, float* dst, size_t minCount) {
    if (!f) return false;
    size_t n = names.size();
    if (f->is_array()) {
        if (f->size() < minCount || f->size() > n) return false;
        for (auto& e : *f)
            if (!e.is_number()) return false;
        for (size_t i = 0; i < f->size(); ++i) dst[i] = (*f)[i].get<float>();
        return true;
    }
    if (f->is_object()) {
        size_t i = 0;
        for (auto* nm : names) {
            auto it = f->find(nm);
            if (it != f->end()) {
                if (!it->is_number()) return false;
                dst[i] = it->get<float>();
            }
            ++i;
        }
        return true;
    }
    return false;
}

bool SettingsReader::Get(const std::string& key, Vector2& out) const {
    float v[2] = {out.x, out.y};
    if (!Floats(Field(impl_->node, key), {"x", "y"}, v, 2)) return false;
    out = {v[0], v[1]};
    return true;
}
bool SettingsReader::Get(const std::string& key, Vector3& out) const {
    // Prefilled with the current value: with z = 5, [1, 2] gives (1, 2, 5), since two numbers are
    // enough.
    float v[3] = {out.x, out.y, out.z};
    if (!Floats(Field(impl_->node, key), {"x", "y", "z"}, v, 2)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}
bool SettingsReader::Get(const std::string& key, Color& out) const {
    auto* f = Field(impl_->node, key);
    if (f && f->is_string()) {
        std::string s = f->get<std::string>();
        // The # is optional. Six digits leave alpha at 255: #FF8000 gives bytes 255, 128, 0, 255.
        if (!s.empty() && s[0] == '#') s.erase(0, 1);
        if (s.size() != 6 && s.size() != 8) return false;
        uint8_t b[4] = {0, 0, 0, 255};
        for (size_t i = 0; i < s.size() / 2; ++i) {
            int hi = HexDigit(s[i * 2]), lo = HexDigit(s[i * 2 + 1]);
            if (hi < 0 || lo < 0) return false;
            b[i] = static_cast<uint8_t>(hi * 16 + lo);
        }
        out = Color::FromBytes(b[0], b[1], b[2], b[3]);
        return true;
    }
    // Three numbers are enough here; alpha then keeps its current value.
    float v[4] = {out.r, out.g, out.b, out.a};
    if (!Floats(f, {"r", "g", "b", "a"}, v, 3)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

// Checks all elements before converting any, so one bad entry refuses the whole array and leaves
// out as it was. An empty array succeeds and clears out.
template <class T, class Pred>
static bool Vec(const json* f, std::vector<T>& out, Pred ok) {
    if (!f || !f->is_array()) return false;
    for (auto& e : *f)
        if (!ok(e)) return false;
    std::vector<T> v;
    for (auto& e : *f) v.push_back(e.get<T>());
    out = std::move(v);
    return true;
}

bool SettingsReader::Get(const std::string& key, std::vector<int>& out) const {
    int ignored;
    return Vec(Field(impl_->node, key), out, [&](const json& e) { return Int32(e, ignored); });
}
bool SettingsReader::Get(const std::string& key, std::vector<float>& out) const {
    return Vec(Field(impl_->node, key), out, [](const json& e) { return e.is_number(); });
}
bool SettingsReader::Get(const std::string& key, std::vector<std::string>& out) const {
    return Vec(Field(impl_->node, key), out, [](const json& e) { return e.is_string(); });
}

std::optional<SettingsReader> SettingsReader::Child(const std::string& key) const {
    auto* f = Field(impl_->node, key);
    if (!f || !f->is_object()) return std::nullopt;
    SettingsReader r;
    r.impl_->root = impl_->root;
    r.impl_->node = f;
    return r;
}

// Elements that are not objects are skipped silently and the result is still true; false means the
// key is absent or not an array. The reader given to fn shares ownership of the document, so fn
// may keep a copy.
bool SettingsReader::ForEach(const std::string& key, const std::function<void(const SettingsReader&)>& fn) const {
    auto* f = Field(impl_->node, key);
    if (!f || !f->is_array()) return false;
    for (auto& e : *f) {
        if (!e.is_object()) continue;
        SettingsReader r;
        r.impl_->root = impl_->root;
        r.impl_->node = &e;
        fn(r);
    }
    return true;
}

// nlohmann::json keeps object keys in a sorted map by default, so the order is by key, not that of
// the text.
std::vector<std::string> SettingsReader::Keys() const {
    std::vector<std::string> out;
    if (impl_->node && impl_->node->is_object())
        for (auto it = impl_->node->begin(); it != impl_->node->end(); ++it) out.push_back(it.key());
    return out;
}

std::string SettingsReader::Dump() const { return impl_->node ? impl_->node->dump() : "{}"; }

}  // namespace Engine
