#pragma once
#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Vector2.h"

namespace Engine {

// Sizes and line breaks of texts already measured. A panel opened again builds its labels anew
// with the same texts, and measuring a text at a size for the first time loads and shapes every
// glyph; remembering the answers keeps that out of the frame the panel opens in.
// The least recently used answers go beyond the capacity. The default holds the labels of a few
// panels: every value of a changing number leaves an answer too, so a larger memo would only
// fill up slowly over a long game.
class TextMeasureMemo {
public:
    struct Answer {
        Vector2 size;
        std::vector<std::string> lines;
    };

    explicit TextMeasureMemo(size_t capacity = 128) : capacity_(capacity) {}

    // The answer for these inputs, or null when they were not measured (or were dropped).
    const Answer* Find(const std::string& font, int size, const std::string& text, float maxWidth, float spacing);
    void Add(const std::string& font, int size, const std::string& text, float maxWidth, float spacing, Answer answer);
    size_t size() const { return entries_.size(); }

private:
    static std::string KeyOf(const std::string& font, int size, const std::string& text, float maxWidth,
                             float spacing);
    size_t capacity_;
    std::list<std::string> order_;  // most recent first
    std::unordered_map<std::string, std::pair<Answer, std::list<std::string>::iterator>> entries_;
};

}  // namespace Engine
