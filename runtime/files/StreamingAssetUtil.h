#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Tavix {

// Files of the persistent data folder, and shipped read-only files read through a copy there:
// the first read of a shipped file copies it, later reads take the copy. Paths are relative to
// the persistent data folder (an absolute path must lie inside it); others are refused.
struct StreamingAssetUtil final {
    StreamingAssetUtil() = delete;

    enum class LocationType : unsigned { None = 0, PersistentData = 1, StreamingAssets = 2 };

    // The content through the persistent copy; `clean` drops the copy first. Nothing when the
    // path is refused or the shipped file cannot be fetched (then no copy is left, so the next
    // read fetches again).
    static std::optional<std::string> ReadText(const std::string& filepath, bool clean = false);
    static std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& filepath, bool clean = false);

    // Write the whole file and return its full path, also after a failure (which is reported to
    // analytics). A refused path writes nothing and returns "".
    static std::string WriteText(const std::string& filepath, const std::string& content);
    static std::string WriteBytes(const std::string& filepath, std::span<const std::uint8_t> content);

    static void RemoveFile(const std::string& filepath);
    // Every file directly inside the folder, not its subfolders; a missing folder is left alone.
    static void RemoveFiles(const std::string& path);
    static void CreateDirectory(const std::string& path);
    static LocationType GetLocations(const std::string& path);
    static bool IsExists(const std::string& path);
};

constexpr StreamingAssetUtil::LocationType operator|(StreamingAssetUtil::LocationType a,
                                                     StreamingAssetUtil::LocationType b) {
    return static_cast<StreamingAssetUtil::LocationType>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr StreamingAssetUtil::LocationType operator&(StreamingAssetUtil::LocationType a,
                                                     StreamingAssetUtil::LocationType b) {
    return static_cast<StreamingAssetUtil::LocationType>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}

}  // namespace Tavix
