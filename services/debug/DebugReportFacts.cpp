#include "services/debug/DebugReportFacts.h"

#include <SDL.h>
#include <elf.h>
#include <link.h>

#include <cstdlib>
#include <cstring>

#include "engine/device/DeviceInfo.h"
#include "engine/device/Locale.h"

namespace Tavix {
namespace {

bool InSandbox(const char* variable) {
    const char* v = std::getenv(variable);
    return v && *v;
}

// The GNU build-id note of the main program (the first object dl_iterate_phdr lists).
int ReadBuildId(dl_phdr_info* info, size_t, void* out) {
    auto& id = *static_cast<std::string*>(out);
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& ph = info->dlpi_phdr[i];
        if (ph.p_type != PT_NOTE) continue;
        const auto* p = reinterpret_cast<const unsigned char*>(info->dlpi_addr + ph.p_vaddr);
        const unsigned char* end = p + ph.p_memsz;
        while (p + sizeof(ElfW(Nhdr)) <= end) {
            ElfW(Nhdr) note;
            std::memcpy(&note, p, sizeof note);
            const size_t nameSize = (note.n_namesz + 3u) & ~size_t{3};
            const size_t descSize = (note.n_descsz + 3u) & ~size_t{3};
            const unsigned char* name = p + sizeof note;
            const unsigned char* desc = name + nameSize;
            if (desc + descSize > end) break;
            if (note.n_type == NT_GNU_BUILD_ID && note.n_namesz == 4 && std::memcmp(name, "GNU", 4) == 0) {
                static constexpr char hex[] = "0123456789abcdef";
                for (size_t k = 0; k < note.n_descsz; ++k) {
                    id += hex[desc[k] >> 4];
                    id += hex[desc[k] & 15];
                }
                return 1;
            }
            p = desc + descSize;
        }
    }
    return 1;  // only the main program
}

}  // namespace

std::string DebugReportFacts::EngineVersion() {
    SDL_version v;
    SDL_GetVersion(&v);
    return std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.patch);
}

std::string DebugReportFacts::BuildId() {
    std::string id;
    dl_iterate_phdr(&ReadBuildId, &id);
    return id;
}

std::string DebugReportFacts::PlatformName() {
    switch (Engine::DeviceInfo::Platform()) {
        case Engine::PlatformKind::Editor: return "Editor";
        case Engine::PlatformKind::IOS: return "IOS";
        case Engine::PlatformKind::Android: return "Android";
        case Engine::PlatformKind::Windows: return "Windows";
        case Engine::PlatformKind::MacOS: return "MacOS";
        case Engine::PlatformKind::Linux: return "Linux";
        case Engine::PlatformKind::Other: return "Other";
    }
    return "Other";
}

std::string DebugReportFacts::InstallerName() {
    if (InSandbox("FLATPAK_ID")) return "flatpak";
    if (InSandbox("SNAP")) return "snap";
    return {};
}

std::string DebugReportFacts::InstallMode() { return InstallerName().empty() ? "Unknown" : "Store"; }

std::string DebugReportFacts::SandboxType() {
    if (InSandbox("FLATPAK_ID")) return "Flatpak";
    if (InSandbox("SNAP")) return "Snap";
    return "None";
}

std::string DebugReportFacts::SystemLanguage() { return Engine::Locale::Current().language; }

}  // namespace Tavix
