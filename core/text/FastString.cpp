/*
 * Builds text in a reusable character buffer and turns it into a std::string only on request. The
 * appending methods make room through EnsureRoom, write at bufferPos and clear isGenerated, which
 * tells ToString that its cached string is stale. Numbers are written last digit first and then
 * reversed in place. Capacity is not given back, so one object can be cleared and refilled with
 * few allocations.
 */
#include "core/text/FastString.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "core/text/Culture.h"
#include "core/math/Rounding.h"

namespace Tavix {

FastString::FastString(int initialCapacity) {
    if (initialCapacity < 0) throw std::invalid_argument("FastString: negative capacity");
    // Resized rather than reserved, because the writers store by index anywhere below
    // charsCapacity.
    buffer.resize(static_cast<size_t>(initialCapacity));
    charsCapacity = initialCapacity;
}

std::string FastString::ToString() {
    if (!isGenerated) {
        generatedString.assign(buffer.data(), static_cast<size_t>(bufferPos));
        isGenerated = true;
    }
    return generatedString;
}

bool FastString::IsModified(int newControlValue) {
    // Remembers the last control value, so a caller can skip rebuilding text whose source number
    // is unchanged.
    if (newControlValue == valueControlInt) return false;
    valueControlInt = newControlValue;
    return true;
}

FastString& FastString::Clear() {
    bufferPos = 0;
    isGenerated = false;
    return *this;
}

FastString& FastString::Set(std::string_view s) {
    Clear();
    Append(s);
    generatedString = std::string(s);
    isGenerated = true;
    return *this;
}

void FastString::EnsureRoom(int n) {
    if (bufferPos + n <= charsCapacity) return;
    // Doubling keeps many short appends cheap; the first term covers a capacity of 0 and an n
    // larger than the present capacity.
    const int next = std::max(charsCapacity + n, charsCapacity * 2);
    buffer.resize(static_cast<size_t>(next));
    charsCapacity = next;
}

void FastString::Reverse(int from, int to) { std::reverse(buffer.begin() + from, buffer.begin() + to); }

FastString& FastString::Append(std::string_view s) {
    // Has to come before the cast, since positions and lengths are kept as int.
    if (s.size() > static_cast<size_t>(INT_MAX - bufferPos)) throw std::length_error("FastString: text too long");
    const int n = static_cast<int>(s.size());
    EnsureRoom(n);
    if (n) std::memcpy(buffer.data() + bufferPos, s.data(), s.size());
    bufferPos += n;
    isGenerated = false;
    return *this;
}

FastString& FastString::Append(int value) {
    // The longest int, -2147483648, takes 11 characters, so this one check covers the whole loop.
    EnsureRoom(16);
    if (value < 0) buffer[static_cast<size_t>(bufferPos++)] = '-';
    // The magnitude in unsigned arithmetic, so the most negative int is written in full.
    unsigned mag = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    const int start = bufferPos;
    do {
        buffer[static_cast<size_t>(bufferPos++)] = static_cast<char>('0' + mag % 10);
        mag /= 10;
    } while (mag != 0);
    Reverse(start, bufferPos);
    isGenerated = false;
    return *this;
}

namespace {
// The general form for what the digit walk cannot hold, with the same "." as the walk writes.
std::string InvariantFloat(float value) {
    Culture::Scope invariant(NumberFormat::Invariant());
    return Culture::FormatFloat(value);
}
}  // namespace

FastString& FastString::Append(float value) {
    isGenerated = false;
    EnsureRoom(32);
    if (value == 0.0f) {
        buffer[static_cast<size_t>(bufferPos++)] = '0';
        return *this;
    }
    if (!std::isfinite(value)) return Append(std::string_view(InvariantFloat(value)));
    double m = value;
    if (m < 0) {
        buffer[static_cast<size_t>(bufferPos++)] = '-';
        m = -m;
    }
    int decimals = 0;
    // Shifts the value until it has at least seven integer digits and counts the shifts: 1.5
    // becomes 1500000 with decimals at 6.
    while (m < 1000000.0) {
        m *= 10.0;
        ++decimals;
    }
    // Beyond the 64-bit range the digits would not fit the scratch room; the general form.
    if (m >= 9.2e18) return Append(std::string_view(InvariantFloat(static_cast<float>(value < 0 ? -m : m))));
    uint64_t n = static_cast<uint64_t>(Rounding::ToEvenInt64(m));
    const int start = bufferPos;
    bool written = false;
    // Always ".": these texts are machine-read (keys, codes), whatever the player's culture.
    constexpr std::string_view point = ".";
    // For 1500000 five zeros are dropped, '5' brings decimals to 0 and adds the point, and '1'
    // brings it to -1 and ends the loop. The "5.1" is then reversed to "1.5".
    for (;;) {
        const int digit = static_cast<int>(n % 10);
        n /= 10;
        if (!written && digit == 0 && decimals > 0) {
            --decimals;  // trailing zeros of the fraction are dropped
        } else {
            EnsureRoom(static_cast<int>(point.size()) + 1);
            buffer[static_cast<size_t>(bufferPos++)] = static_cast<char>('0' + digit);
            written = true;
            --decimals;
            if (decimals == 0) {
                // Written reversed: the whole run is turned around below.
                for (auto it = point.rbegin(); it != point.rend(); ++it) buffer[static_cast<size_t>(bufferPos++)] = *it;
            }
        }
        // Waiting for negative decimals lets 0.05 get its leading zeros after n has run out.
        if (written && n == 0 && decimals < 0) break;
    }
    Reverse(start, bufferPos);
    return *this;
}

FastString& FastString::Replace(std::string_view oldStr, std::string_view newStr) {
    if (bufferPos == 0 || oldStr.empty()) return *this;
    replacement.clear();
    // This view points into buffer, so the result is collected in replacement and buffer stays
    // untouched until the loop is done.
    const std::string_view text(buffer.data(), static_cast<size_t>(bufferPos));
    for (size_t i = 0; i < text.size();) {
        if (text.substr(i).starts_with(oldStr)) {
            replacement.insert(replacement.end(), newStr.begin(), newStr.end());
            i += oldStr.size();
        } else {
            replacement.push_back(text[i++]);
        }
    }
    // Reset first, so that EnsureRoom measures from the start instead of adding to the old length.
    bufferPos = 0;
    EnsureRoom(static_cast<int>(replacement.size()));
    std::memcpy(buffer.data(), replacement.data(), replacement.size());
    bufferPos = static_cast<int>(replacement.size());
    replacement.clear();
    isGenerated = false;
    return *this;
}

}  // namespace Tavix
