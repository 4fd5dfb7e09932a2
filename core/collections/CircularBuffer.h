/*
 * Keeps the last Capacity() items in a vector sized once by the constructor. Add writes at tail
 * and moves it round; the index operators and the Enumerator turn a position counted from the
 * oldest item into a slot through Slot. All of them rest on one rule: slots 0 to count-1 are the
 * held ones, and tail equals count until the buffer is full.
 */
#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "core/text/TextForm.h"

namespace Tavix {

// Fixed-capacity ring buffer that overwrites its oldest item; indexed from the oldest.
template <typename T>
class CircularBuffer {
public:
    explicit CircularBuffer(int capacity) {
        if (capacity < 0) throw std::invalid_argument("CircularBuffer: negative capacity");
        // Every slot is built here, so T needs a default constructor, and Add assigns over an
        // existing object.
        elements.resize(static_cast<size_t>(capacity));
    }
    virtual ~CircularBuffer() = default;

    int Count() const { return count; }
    int Capacity() const { return static_cast<int>(elements.size()); }

    void Add(const T& item) {
        // Must come first: with capacity 0 there is no slot to write and the remainder below would
        // divide by zero.
        if (elements.empty()) throw std::out_of_range("CircularBuffer: capacity 0");
        elements[static_cast<size_t>(tail)] = item;
        if (count < Capacity()) ++count;
        tail = (tail + 1) % Capacity();
    }

    // Throws std::out_of_range when empty or for a negative index.
    T& operator[](int index) { return elements[Slot(index)]; }
    const T& operator[](int index) const { return elements[Slot(index)]; }

    void Clear() {
        // The old items stay alive in their slots until Add overwrites them; only the bookkeeping
        // restarts.
        count = 0;
        tail = 0;
    }

    // Held slots in slot order (slot 0 first, not oldest first), joined with ", ".
    virtual std::string ToString() const {
        std::string out;
        // With capacity 3, adding 1, 2, 3, 4 leaves the slots as 4, 2, 3, and that is the order
        // written.
        for (int i = 0; i < count; ++i) {
            if (i) out += ", ";
            out += ToText(elements[static_cast<size_t>(i)]);
        }
        return out;
    }

    // Walks from the oldest item to the newest.
    class Enumerator {
    public:
        Enumerator(const CircularBuffer* b, int i) : circularBuffer(b), currentIndex(i) {}
        const T& operator*() const { return (*circularBuffer)[currentIndex]; }
        Enumerator& operator++() {
            ++currentIndex;
            return *this;
        }
        bool operator!=(const Enumerator& o) const { return currentIndex != o.currentIndex; }

    private:
        const CircularBuffer* circularBuffer;
        int currentIndex;
    };
    Enumerator begin() const { return Enumerator(this, 0); }
    // The end position is fixed when end() is called. An Add to a full buffer during a walk shifts
    // which item each position means.
    Enumerator end() const { return Enumerator(this, count); }

private:
    size_t Slot(int index) const {
        if (count == 0) throw std::out_of_range("CircularBuffer: empty");
        // While filling, tail equals count and drops out of the remainder: with 2 held, index 1
        // gives (1+2)%2 = 1. Once full, tail is the oldest slot: with capacity 3 after four adds,
        // tail is 1, so index 0 gives slot 1 and index 2 gives slot 0, the newest. The sum is
        // 64-bit so that a large index cannot overflow.
        const int64_t slot = (int64_t{index} + tail) % count;
        if (slot < 0) throw std::out_of_range("CircularBuffer: index out of range");
        return static_cast<size_t>(slot);
    }

    std::vector<T> elements;
    int tail = 0;
    int count = 0;
};

}  // namespace Tavix
