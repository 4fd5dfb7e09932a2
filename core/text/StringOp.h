#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Tavix {

// A growable text builder with chained appends: StringOp::i() + "ready=" + true + ...
// The shared instance i() is emptied on every access; take its text before the next access.
class StringOp {
public:
    explicit StringOp(size_t capacity = 16) { sb.reserve(capacity); }
    virtual ~StringOp() = default;
    StringOp(const StringOp&) = default;
    StringOp& operator=(const StringOp&) = default;

    static StringOp Create(size_t capacity) { return StringOp(capacity); }
    static StringOp small() { return StringOp(64); }
    static StringOp medium() { return StringOp(256); }
    static StringOp large() { return StringOp(1024); }
    // The shared builder (capacity 1024), bound to the first thread that reads it. Another
    // thread logs "Execute from another thread." and gets an empty builder of its own.
    static StringOp& i();

    StringOp& Append(std::string_view s) {
        sb.append(s);
        return *this;
    }

    operator std::string() const { return sb; }  // NOLINT: the builder reads as its text
    virtual std::string ToString() const { return sb; }

    size_t Capacity() const { return sb.capacity(); }
    void Capacity(size_t c) { sb.reserve(c); }
    // Lengths count UTF-16 units.
    size_t Length() const;
    void Length(size_t length);

    StringOp& Clear();
    StringOp& Remove(size_t startIndex, size_t length);
    StringOp& Replace(std::string_view oldValue, std::string_view newValue);
    StringOp& ToLower();
    StringOp& ToUpper();
    StringOp& TrimStart();
    StringOp& TrimEnd();
    StringOp& Trim();

private:
    std::string sb;
};

StringOp& operator+(StringOp& t, bool v);
StringOp& operator+(StringOp& t, int v);
StringOp& operator+(StringOp& t, short v);
StringOp& operator+(StringOp& t, uint8_t v);
StringOp& operator+(StringOp& t, float v);
StringOp& operator+(StringOp& t, char v);
StringOp& operator+(StringOp& t, const char* v);  // null appends nothing
StringOp& operator+(StringOp& t, const std::string& v);
StringOp& operator+(StringOp& t, std::string_view v);
StringOp& operator+(StringOp& t, const StringOp& v);
// Temporaries chain too: StringOp::small() + "a" + 1.
template <typename T>
StringOp& operator+(StringOp&& t, const T& v) {
    return static_cast<StringOp&>(t) + v;
}

}  // namespace Tavix
