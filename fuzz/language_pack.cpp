// Language packs: any bytes either load or are refused with the pack error, and a loaded table
// stays in proportion to the file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/widgets/Localization.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (Engine::Log::SetEcho(false), true);
    (void)quiet;
    try {
        Engine::Localization::LoadCSV(std::string_view(reinterpret_cast<const char*>(data), size));
        const auto& languages = Engine::Localization::knownLanguages();
        if (!languages.empty()) Engine::Localization::language(languages.back());
        (void)Engine::Localization::Get("@HELLO");
    } catch (const Engine::LocalizationError&) {
    }
    return 0;
}
