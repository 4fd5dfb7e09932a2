#pragma once
#include <any>
#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/TextForm.h"

namespace Tavix {

// A text in its own buffer: numbers are written straight in, the string form is made only
// when asked and kept until the next change.
class FastString {
public:
    explicit FastString(int initialCapacity = 32);
    virtual ~FastString() = default;

    bool IsEmpty() const { return bufferPos == 0; }
    virtual std::string ToString();

    // Change detectors: false when the value equals the last one seen.
    bool IsModified(int newControlValue);
    template <typename T>
    bool IsModified(const T& newControlValue) {
        if (const T* last = std::any_cast<T>(&valueControl); last && *last == newControlValue) return false;
        valueControl = newControlValue;
        return true;
    }

    FastString& Clear();
    FastString& Set(std::string_view s);
    template <typename T>
    FastString& Set(const T& value) {
        return Set(std::string_view(ToText(value)));
    }
    template <typename A, typename B, typename... Rest>
    FastString& Set(const A& a, const B& b, const Rest&... rest) {
        Clear();
        Append(a);
        Append(b);
        (Append(rest), ...);
        return *this;
    }
    template <typename T>
    FastString& SetArray(const std::vector<T>& values) {
        Clear();
        for (const auto& v : values) Append(v);
        return *this;
    }

    FastString& Append(std::string_view s);
    FastString& Append(const char* s) { return s ? Append(std::string_view(s)) : *this; }
    FastString& Append(const std::string& s) { return Append(std::string_view(s)); }
    FastString& Append(int value);
    FastString& Append(float value);
    template <typename T>
    FastString& Append(const T& value) {
        return Append(std::string_view(ToText(value)));
    }
    // Non-overlapping, left to right; an empty old text changes nothing.
    FastString& Replace(std::string_view oldStr, std::string_view newStr);

    int capacity() const { return charsCapacity; }
    int length() const { return bufferPos; }

private:
    void EnsureRoom(int n);
    void Reverse(int from, int to);

    std::string generatedString;
    bool isGenerated = false;
    std::vector<char> buffer;
    int bufferPos = 0;
    int charsCapacity = 0;
    std::vector<char> replacement;
    std::any valueControl;
    int valueControlInt = INT_MIN;
};

}  // namespace Tavix
