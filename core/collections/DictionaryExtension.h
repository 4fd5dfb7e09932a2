#pragma once
#include <map>
#include <unordered_map>

#include "core/text/TextForm.h"

namespace Tavix {

// Helpers on maps (std::map or std::unordered_map); a map that may be absent is a pointer.
struct DictionaryExtension final {
    DictionaryExtension() = delete;

    template <typename Map>
    static bool IsNullOrEmpty(const Map* dict) {
        return dict == nullptr || dict->empty();
    }
    template <typename Map>
    static bool IsNullOrEmpty(const Map& dict) {
        return dict.empty();
    }
    // The key is held and its value is present with a non-empty text form.
    template <typename Map, typename K>
    static bool Has(const Map* dict, const K& key) {
        if (!dict) return false;
        auto it = dict->find(key);
        return it != dict->end() && !ToText(it->second).empty();
    }
    template <typename Map, typename K>
    static bool Has(const Map& dict, const K& key) {
        return Has(&dict, key);
    }
    template <typename Map, typename K>
    static typename Map::mapped_type Get(const Map* dict, const K& key, const typename Map::mapped_type& defaultValue) {
        if (!dict) return defaultValue;
        auto it = dict->find(key);
        return it == dict->end() ? defaultValue : it->second;
    }
    template <typename Map, typename K>
    static typename Map::mapped_type Get(const Map& dict, const K& key, const typename Map::mapped_type& defaultValue) {
        return Get(&dict, key, defaultValue);
    }
};

}  // namespace Tavix
