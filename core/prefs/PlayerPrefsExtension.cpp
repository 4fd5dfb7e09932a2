/*
 * Keeps booleans as integers in one process-wide store, which starts as an adapter over the
 * engine's preferences. Installing another store redirects later reads and writes; after a null
 * one, SetBool throws and GetBool returns its default.
 */
#include "core/prefs/PlayerPrefsExtension.h"

#include <stdexcept>

#include "engine/storage/PlayerPrefs.h"

namespace Tavix {

namespace {
// The engine's process-wide preference store, used unless another store is installed.
class EnginePreferenceStore : public IPreferenceStore {
public:
    bool HasKey(const std::string& key) override { return Engine::PlayerPrefs::HasKey(key); }
    int32_t GetInt(const std::string& key, int32_t defaultValue) override {
        return Engine::PlayerPrefs::GetInt(key, defaultValue);
    }
    bool SetInt(const std::string& key, int32_t value) override { return Engine::PlayerPrefs::SetInt(key, value); }
};

std::shared_ptr<IPreferenceStore>& Slot() {
    static std::shared_ptr<IPreferenceStore> s = std::make_shared<EnginePreferenceStore>();
    return s;
}
}  // namespace

void PlayerPrefsExtension::store(std::shared_ptr<IPreferenceStore> s) { Slot() = std::move(s); }
// The slot keeps ownership, so the pointer may dangle once another store is installed.
IPreferenceStore* PlayerPrefsExtension::store() { return Slot().get(); }

bool PlayerPrefsExtension::SetBool(const std::string& key, bool value) {
    if (!Slot()) throw std::logic_error("PlayerPrefsExtension: no preference store installed");
    return Slot()->SetInt(key, value ? 1 : 0);
}

bool PlayerPrefsExtension::GetBool(const std::string& key, bool defaultValue) {
    if (!Slot() || !Slot()->HasKey(key)) return defaultValue;
    // A stored integer other than 1 reads as false even when defaultValue is true.
    return Slot()->GetInt(key, 0) == 1;
}

}  // namespace Tavix
