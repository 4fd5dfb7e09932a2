#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "ui/sound/SoundItemEntry.h"
#include "ui/sound/SoundKeyConvert.h"
#include "ui/sound/SoundUtil.h"

namespace Tavix {

template <class T = void>
class SoundPlayMultiBase;

// Base of the keyed sound players: an authored list of (key text, item) rows turned into a table
// when the component is created (PrepareTable, then OnAwake).
template <>
class SoundPlayMultiBase<void> : public Engine::Component {
public:
    std::vector<SoundItemEntry> items;

    virtual void PrepareTable() {}
    virtual void OnAwake() {}

    void Awake() override {
        PrepareTable();
        OnAwake();
    }

protected:
    // Builds a table from the rows with a key parser; a row whose key does not parse, or repeats
    // an earlier key, is an authoring error: it is logged and left out, the rest still plays.
    template <class K, class Parse>
    std::map<K, SoundItemInfo> BuildTable(Parse parse) const {
        std::map<K, SoundItemInfo> out;
        for (const auto& e : items) {
            std::string error;
            try {
                K key = parse(e.key);
                if (out.emplace(key, e.value).second) continue;
                error = "Sound key '" + e.key + "' occurs twice";
            } catch (const std::exception& ex) {
                error = ex.what();
            }
            Engine::Log::Error(error + " on '" + name() + "'; the row is skipped.");
        }
        return out;
    }
};

// A player keyed by T: each key plays its item.
template <class T>
class SoundPlayMultiBase : public SoundPlayMultiBase<void> {
public:
    std::map<T, SoundItemInfo> table;

    // Keys convert from their text (numbers, text, bool).
    void PrepareTable() override {
        table = BuildTable<T>([](const std::string& k) { return ConvertSoundKey<T>(k); });
    }
    // The key's item, or null.
    virtual const SoundItemInfo* GetInfo(const T& key) const {
        auto it = table.find(key);
        return it == table.end() ? nullptr : &it->second;
    }
    // Replaces the item of a key that is present; an absent key is not added.
    virtual void UpdateInfo(const T& key, const SoundItemInfo& info) {
        if (auto it = table.find(key); it != table.end()) it->second = info;
    }
    virtual void Play(const T& key) {
        if (const SoundItemInfo* info = GetInfo(key)) SoundUtil::Play(*info);
    }
    virtual void Stop(const T& key, float fadeOut) {
        if (const SoundItemInfo* info = GetInfo(key)) SoundUtil::Stop(*info, fadeOut);
    }
};

}  // namespace Tavix
