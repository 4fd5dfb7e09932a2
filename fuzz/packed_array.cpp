// Packed arrays in the preference store: whatever text sits under a key, each array reader gives
// an array or an empty one, never more elements than the text can hold.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"
#include "runtime/storage/EncryptedPlayerPrefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Tavix::EncryptedPlayerPrefs;
    static const bool ready = (Engine::Log::SetEcho(false), Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory()), true);
    (void)ready;
    const std::string text(reinterpret_cast<const char*>(data), size);
    EncryptedPlayerPrefs::SetString("packed", text);
    if (EncryptedPlayerPrefs::GetIntArray("packed").size() > size) __builtin_trap();
    if (EncryptedPlayerPrefs::GetFloatArray("packed").size() > size) __builtin_trap();
    if (EncryptedPlayerPrefs::GetBoolArray("packed").size() > size * 8) __builtin_trap();
    if (EncryptedPlayerPrefs::GetStringArray("packed").size() > size) __builtin_trap();
    (void)EncryptedPlayerPrefs::GetValueType("packed", text);
    return 0;
}
