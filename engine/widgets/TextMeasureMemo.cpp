/*
 * Caches measurements in a hash map, with a list of keys ordered by last use. Each map entry holds
 * an iterator to its own key in the list, so a hit moves to the front without a search. Both
 * containers must hold the same keys.
 */
#include "engine/widgets/TextMeasureMemo.h"

#include <algorithm>

namespace Engine {

std::string TextMeasureMemo::KeyOf(const std::string& font, int size, const std::string& text, float maxWidth,
                                   float spacing) {
    // Without separators, size 1 with width 23 and size 12 with width 3 would give the same key.
    return font + '\x1f' + std::to_string(size) + '\x1f' + std::to_string(maxWidth) + '\x1f' +
           std::to_string(spacing) + '\x1f' + text;
}

const TextMeasureMemo::Answer* TextMeasureMemo::Find(const std::string& font, int size, const std::string& text,
                                                     float maxWidth, float spacing) {
    auto it = entries_.find(KeyOf(font, size, text, maxWidth, spacing));
    if (it == entries_.end()) return nullptr;
    order_.splice(order_.begin(), order_, it->second.second);
    // The pointer holds until Add evicts or overwrites this entry.
    return &it->second.first;
}

void TextMeasureMemo::Add(const std::string& font, int size, const std::string& text, float maxWidth, float spacing,
                          Answer answer) {
    std::string key = KeyOf(font, size, text, maxWidth, spacing);
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.first = std::move(answer);
        order_.splice(order_.begin(), order_, it->second.second);
        return;
    }
    order_.push_front(key);
    entries_.emplace(std::move(key), std::make_pair(std::move(answer), order_.begin()));
    while (entries_.size() > std::max<size_t>(1, capacity_)) {
        // The map entry goes first, since the list's last element supplies its key.
        entries_.erase(order_.back());
        order_.pop_back();
    }
}

}  // namespace Engine
