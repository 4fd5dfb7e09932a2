#pragma once
#include <memory>
#include <string>

#include "core/prefs/IPreferenceStore.h"

namespace Tavix {

// Booleans in the plain preference store as 1 or 0, without a check value.
struct PlayerPrefsExtension final {
    PlayerPrefsExtension() = delete;

    // The store in use; none until the application installs one.
    static void store(std::shared_ptr<IPreferenceStore> s);
    static IPreferenceStore* store();

    // Returns the store's success; throws std::logic_error when no store is installed, so
    // a value is never dropped unnoticed.
    static bool SetBool(const std::string& key, bool value);
    // Whether the stored integer is 1; defaultValue for a missing key or with no store.
    static bool GetBool(const std::string& key, bool defaultValue);
};

}  // namespace Tavix
