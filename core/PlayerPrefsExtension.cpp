/*
 * Keeps flags as the integers 1 and 0 in one shared store; writing throws until a store is
 * installed, while reading returns the default.
 */
#include "core/PlayerPrefsExtension.h"

#include <stdexcept>

namespace Tavix {

namespace {
std::shared_ptr<IPreferenceStore>& Slot() {
    static std::shared_ptr<IPreferenceStore> s;
    return s;
}
}  // namespace

void PlayerPrefsExtension::store(std::shared_ptr<IPreferenceStore> s) { Slot() = std::move(s); }
IPreferenceStore* PlayerPrefsExtension::store() { return Slot().get(); }

bool PlayerPrefsExtension::SetBool(const std::string& key, bool value) {
    if (!Slot()) throw std::logic_error("PlayerPrefsExtension: no preference store installed");
    return Slot()->SetInt(key, value ? 1 : 0);
}

bool PlayerPrefsExtension::GetBool(const std::string& key, bool defaultValue) {
    if (!Slot() || !Slot()->HasKey(key)) return defaultValue;
    // Any stored number but 1 reads as false, even if the default is true.
    return Slot()->GetInt(key, 0) == 1;
}

}  // namespace Tavix
