#pragma once
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace Tavix {

// Fixed-capacity least-recently-used cache. Only Get makes a key more recent; storing under
// a held key replaces the value and keeps its place.
template <typename TKey, typename TValue>
class LRUCache {
public:
    explicit LRUCache(int _capacity) : capacity(_capacity) {
        if (_capacity < 0) throw std::invalid_argument("LRUCache: negative capacity");
        dict.reserve(static_cast<size_t>(_capacity));
    }

    bool Has(const TKey& _key) const { return dict.count(_key) != 0; }

    // TValue's default for a key not held.
    TValue Get(const TKey& _key) {
        auto it = dict.find(_key);
        if (it == dict.end()) return TValue{};
        queue.splice(queue.end(), queue, it->second.second);
        return it->second.first;
    }

    const TValue& Add(const TKey& _key, const TValue& _value) {
        auto it = dict.find(_key);
        if (it != dict.end()) {
            it->second.first = _value;
            return it->second.first;
        }
        if (capacity == 0) throw std::out_of_range("LRUCache: capacity 0");
        if (static_cast<int>(dict.size()) == capacity) {
            dict.erase(queue.front());
            queue.pop_front();
        }
        queue.push_back(_key);
        auto& slot = dict[_key];
        slot = {_value, std::prev(queue.end())};
        return slot.first;
    }

    void Remove(const TKey& _key) {
        auto it = dict.find(_key);
        if (it == dict.end()) return;
        queue.erase(it->second.second);
        dict.erase(it);
    }

    int Count() const { return static_cast<int>(dict.size()); }

private:
    std::unordered_map<TKey, std::pair<TValue, typename std::list<TKey>::iterator>> dict;
    std::list<TKey> queue;  // least recently used first
    int capacity;
};

}  // namespace Tavix
