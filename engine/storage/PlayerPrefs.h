/*
 * Forwards static preference calls to the current PrefStore. The store is looked up anew on each
 * call, so a call made after PrefStore::SetCurrent reaches the new store without any setup here.
 */
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/storage/PrefStore.h"

namespace Engine {

// Static calls on the process-wide preference store (PrefStore::Current()).
class PlayerPrefs final {
public:
    PlayerPrefs() = delete;

    static bool HasKey(const std::string& key) { return PrefStore::Current().HasKey(key); }
    // A key that holds a float or a text also gives defaultValue; nothing is converted.
    static int32_t GetInt(const std::string& key, int32_t defaultValue = 0) {
        return PrefStore::Current().GetInt(key, defaultValue);
    }
    static float GetFloat(const std::string& key, float defaultValue = 0.0f) {
        return PrefStore::Current().GetFloat(key, defaultValue);
    }
    static std::string GetString(const std::string& key, const std::string& defaultValue = {}) {
        return PrefStore::Current().GetString(key, defaultValue);
    }
    // False means the change was refused or could not be stored. Inside an open batch, true only
    // means the cache has it, as storing waits for the outermost batch to end.
    static bool SetInt(const std::string& key, int32_t value) { return PrefStore::Current().SetInt(key, value); }
    static bool SetFloat(const std::string& key, float value) { return PrefStore::Current().SetFloat(key, value); }
    static bool SetString(const std::string& key, const std::string& value) {
        return PrefStore::Current().SetString(key, value);
    }
    static bool DeleteKey(const std::string& key) { return PrefStore::Current().DeleteKey(key); }
    static bool DeleteAll() { return PrefStore::Current().DeleteAll(); }
    static bool Apply(std::initializer_list<PrefChange> changes) { return PrefStore::Current().Apply(changes); }
    // Every write is committed when made; kept for callers that ask for a save point.
    static void Save() {}
};

}  // namespace Engine
