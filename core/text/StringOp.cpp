/*
 * Implements the builder's shared access, its edits and the operators that append values as text.
 * The edits change one UTF-8 buffer in place and return the builder, so calls can be chained.
 * Positions and lengths come in as UTF-16 units and are turned into byte offsets before the buffer
 * is touched.
 */
#include "core/text/StringOp.h"

#include <stdexcept>
#include <thread>

#include "core/text/Culture.h"
#include "core/text/Utf16.h"
#include "core/text/WhiteSpace.h"
#include "engine/core/Log.h"

namespace Tavix {

StringOp& StringOp::i() {
    static StringOp instance(1024);
    static std::thread::id singletonThread;
    static bool bound = false;
    if (!bound) {
        bound = true;
        singletonThread = std::this_thread::get_id();
    }
    if (std::this_thread::get_id() != singletonThread) {
        Engine::Log::Error("Execute from another thread.");
        thread_local StringOp own(64);
        // The thread's own builder lives as long as the thread, so this assignment is what removes
        // the text of its previous access.
        own = small();
        return own;
    }
    instance.sb.clear();  // keeps the grown capacity
    return instance;
}

size_t StringOp::Length() const { return Utf16::Length(sb); }

void StringOp::Length(size_t length) {
    // A cut inside a surrogate pair falls before it, which leaves the text one unit shorter than
    // asked. Growing adds one zero byte per missing unit.
    if (length <= Length()) sb.resize(Utf16::ByteOffset(sb, length));
    else sb.append(length - Length(), '\0');
}

StringOp& StringOp::Clear() {
    sb = std::string();
    return *this;
}

StringOp& StringOp::Remove(size_t startIndex, size_t length) {
    if (startIndex + length > Length()) throw std::out_of_range("StringOp::Remove: range outside the text");
    // Take "a", a four-byte character and "b", four units in all: Remove(1, 2) erases bytes 1 to
    // 5, while Remove(1, 1) ends inside the pair and erases nothing.
    const size_t from = Utf16::ByteOffset(sb, startIndex), to = Utf16::ByteOffset(sb, startIndex + length);
    sb.erase(from, to - from);
    return *this;
}

StringOp& StringOp::Replace(std::string_view oldValue, std::string_view newValue) {
    // An empty old value would be found at pos again and again, and the loop would never advance.
    if (oldValue.empty()) throw std::invalid_argument("StringOp::Replace: empty old value");
    // Building in a second string keeps both arguments valid even if they view sb, and inserted
    // text is not searched again: "a" to "aa" turns "aba" into "aabaa".
    std::string out;
    out.reserve(sb.size());
    size_t pos = 0;
    for (size_t hit; (hit = sb.find(oldValue, pos)) != std::string::npos; pos = hit + oldValue.size()) {
        out.append(sb, pos, hit - pos);
        out.append(newValue);
    }
    out.append(sb, pos);
    sb.swap(out);
    return *this;
}

// Only ASCII letters change; the bytes of longer UTF-8 sequences lie outside A to Z and pass
// through.
StringOp& StringOp::ToLower() {
    for (char& c : sb)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return *this;
}

StringOp& StringOp::ToUpper() {
    for (char& c : sb)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return *this;
}

// An all-white text is left as it is.
StringOp& StringOp::TrimStart() {
    size_t i = 0;
    while (i < sb.size() && WhiteSpace::Is(sb[i])) ++i;
    if (i < sb.size()) sb.erase(0, i);
    return *this;
}

StringOp& StringOp::TrimEnd() {
    size_t n = sb.size();
    while (n > 0 && WhiteSpace::Is(sb[n - 1])) --n;
    if (n > 0) sb.resize(n);
    return *this;
}

StringOp& StringOp::Trim() { return TrimEnd().TrimStart(); }

StringOp& operator+(StringOp& t, bool v) { return t.Append(v ? "True" : "False"); }
StringOp& operator+(StringOp& t, int v) { return t.Append(Culture::FormatInt(v)); }
StringOp& operator+(StringOp& t, short v) { return t.Append(Culture::FormatInt(v)); }
StringOp& operator+(StringOp& t, uint8_t v) { return t.Append(std::to_string(v)); }
StringOp& operator+(StringOp& t, float v) { return t.Append(Culture::FormatFloat(v)); }
StringOp& operator+(StringOp& t, char v) { return t.Append(std::string_view(&v, 1)); }
// Without this overload a string literal would convert to bool and append "True".
StringOp& operator+(StringOp& t, const char* v) { return v ? t.Append(v) : t; }
StringOp& operator+(StringOp& t, const std::string& v) { return t.Append(v); }
StringOp& operator+(StringOp& t, std::string_view v) { return t.Append(v); }
// ToString returns a copy, so a builder can be appended to itself.
StringOp& operator+(StringOp& t, const StringOp& v) { return t.Append(v.ToString()); }

}  // namespace Tavix
