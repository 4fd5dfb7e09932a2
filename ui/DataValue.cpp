#include "ui/DataValue.h"

#include <cmath>
#include <cstdint>

#include "core/Culture.h"

namespace Tavix {

namespace {
std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

bool EqualsIgnoreCase(const std::string& a, const char* b) {
    size_t n = 0;
    for (; b[n]; ++n) {
        if (n >= a.size()) return false;
        char c = a[n];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != b[n]) return false;
    }
    return n == a.size();
}
double RoundHalfEven(double d) {
    double r = std::round(d);  // halves away from zero
    if (std::fabs(d - std::trunc(d)) == 0.5) r = 2.0 * std::round(d / 2.0);
    return r;
}
}  // namespace

bool DataValue::operator==(const DataValue& o) const {
    if (v_.index() != o.v_.index()) return false;
    if (auto* f = get_if<float>()) {
        float g = *o.get_if<float>();
        return *f == g || (std::isnan(*f) && std::isnan(g));
    }
    if (auto* d = get_if<double>()) {
        double e = *o.get_if<double>();
        return *d == e || (std::isnan(*d) && std::isnan(e));
    }
    return v_ == o.v_;
}

std::string DataValue::ToString() const {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) return {};
            else if constexpr (std::is_same_v<V, bool>) return v ? "True" : "False";
            else if constexpr (std::is_same_v<V, int> || std::is_same_v<V, long long>)
                return Culture::FormatInt(static_cast<int64_t>(v));
            else if constexpr (std::is_same_v<V, float>) return Culture::FormatFloat(v);
            else if constexpr (std::is_same_v<V, double>) return Culture::FormatDouble(v);
            else return v;
        },
        v_);
}

void DataValue::Fail(const char* typeName) const {
    throw InvalidCastException("Can't cast value '" + ToString() + "' to type '" + typeName + "'");
}

bool DataValue::ToBool() const {
    if (auto* s = get_if<std::string>()) {
        std::string t = Trim(*s);
        if (EqualsIgnoreCase(t, "true")) return true;
        if (EqualsIgnoreCase(t, "false")) return false;
        Fail("bool");
    }
    return ToDouble("bool") != 0.0;  // NaN is not zero, so it reads true
}

long long DataValue::ToInt64(long long min, long long max) const {
    const char* name = max == INT32_MAX ? "int" : "long";
    long long out = 0;
    if (auto* b = get_if<bool>()) {
        out = *b ? 1 : 0;
    } else if (auto* i = get_if<int>()) {
        out = *i;
    } else if (auto* l = get_if<long long>()) {
        out = *l;
    } else if (auto* s = get_if<std::string>()) {
        try {
            out = Culture::ParseInt64(*s);
        } catch (...) {
            Fail(name);
        }
    } else {
        double d = ToDouble(name);
        // Outside the range (or NaN) is an error, not a wrapped value.
        if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0)) Fail(name);
        out = static_cast<long long>(RoundHalfEven(d));
    }
    if (out < min || out > max) Fail(name);
    return out;
}

double DataValue::ToDouble(const char* typeName) const {
    if (auto* b = get_if<bool>()) return *b ? 1.0 : 0.0;
    if (auto* i = get_if<int>()) return *i;
    if (auto* l = get_if<long long>()) return static_cast<double>(*l);
    if (auto* f = get_if<float>()) return *f;
    if (auto* d = get_if<double>()) return *d;
    if (auto* s = get_if<std::string>()) {
        try {
            return Culture::ParseDouble(*s);
        } catch (...) {
            Fail(typeName);
        }
    }
    return 0.0;
}

}  // namespace Tavix
