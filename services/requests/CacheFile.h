#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Tavix {

// Files of the download cache. Cache paths come from callers and from saved preferences, so
// each one must lie inside the persistent data folder; any other path is refused (logged)
// and reads as missing.
struct CacheFile final {
    CacheFile() = delete;

    static std::optional<std::filesystem::path> Resolve(const std::string& path);
    static bool Exists(const std::string& path);
    static std::optional<std::vector<uint8_t>> ReadBytes(const std::string& path);
    static std::optional<std::string> ReadText(const std::string& path);
    // Writes a temporary file beside the target and renames it over the target once whole,
    // so a crash never leaves half a file under the cache name. False, with nothing left
    // behind, on any failure.
    static bool Write(const std::string& path, std::span<const uint8_t> bytes);
    static bool Write(const std::string& path, const std::string& text);
};

}  // namespace Tavix
