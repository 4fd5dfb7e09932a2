/*
 * Derives the counter hash of a triple by hashing each text over its UTF-16 code units and joining
 * the results with XOR. Saved counters are keyed by this hash, so any change to the arithmetic or
 * the decoding would cut them off from their items.
 */
#include "services/achievements/AchieveUtil.h"

#include <vector>

namespace Tavix::Achievement {
namespace {

// UTF-8 to UTF-16 code units; a malformed byte stands for one replacement character.
std::vector<uint16_t> CodeUnits(std::string_view text) {
    std::vector<uint16_t> units;
    units.reserve(text.size());
    auto at = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    for (size_t i = 0; i < text.size();) {
        unsigned char c = at(i);
        uint32_t cp = 0xFFFD;
        size_t len = 1;
        if (c < 0x80) {
            cp = c;
        } else {
            // The lead byte gives the sequence length; 0 marks bytes that cannot start one, such
            // as a stray continuation byte.
            size_t need = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? (c <= 0xEF ? 3 : 0) : c >= 0xC2 ? 2 : 0;
            if (need && i + need <= text.size()) {
                uint32_t v = c & (need == 2 ? 0x1F : need == 3 ? 0x0F : 0x07);
                bool ok = true;
                for (size_t k = 1; k < need; ++k) {
                    if ((at(i + k) & 0xC0) != 0x80) {
                        ok = false;
                        break;
                    }
                    v = (v << 6) | (at(i + k) & 0x3F);
                }
                // Refuses code points written with more bytes than they need. After a refusal len
                // stays 1, so the next byte is decoded on its own.
                bool shortest = (need == 2 && v >= 0x80) || (need == 3 && v >= 0x800) || (need == 4 && v >= 0x10000);
                if (ok && shortest && v <= 0x10FFFF && !(v >= 0xD800 && v <= 0xDFFF)) {
                    cp = v;
                    len = need;
                }
            }
        }
        // Splits into a surrogate pair: 0x1F600 leaves 0xF600, which gives 0xD83D and 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            units.push_back(static_cast<uint16_t>(0xD800 + (cp >> 10)));
            units.push_back(static_cast<uint16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            units.push_back(static_cast<uint16_t>(cp));
        }
        i += len;
    }
    return units;
}

}  // namespace

// Even positions feed a and odd ones b, up to the end or the first zero unit. For "A", a becomes
// 177573 ^ 65 = 177636 and b stays 5381.
int32_t AchieveUtil::TextHash(std::string_view text) {
    std::vector<uint16_t> units = CodeUnits(text);
    uint32_t a = 5381, b = 5381;
    for (size_t i = 0; i < units.size() && units[i] != 0; i += 2) {
        a = (a * 33u) ^ units[i];
        if (i + 1 >= units.size() || units[i + 1] == 0) break;
        b = (b * 33u) ^ units[i + 1];
    }
    return static_cast<int32_t>(a + b * 1566083941u);
}

int32_t AchieveUtil::MakeAchieveItemHash(std::string_view category, std::string_view action, std::string_view name) {
    int32_t hash = TextHash(category);
    // Empty text does not hash to 0, so it is skipped; a triple with only a category then has
    // exactly that category's hash.
    if (!action.empty()) hash ^= TextHash(action);
    if (!name.empty()) hash ^= TextHash(name);
    return hash;
}

}  // namespace Tavix::Achievement
