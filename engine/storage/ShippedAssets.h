#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// Outcome of fetching one shipped file.
struct FetchResult {
    bool ok = false;
    std::vector<std::uint8_t> bytes;
    std::string error;  // why it failed; empty on success
};

// The installed program's read-only files: a "streaming" folder beside the executable, or the
// source tree's content/streaming when running from a build directory.
class ShippedAssets final {
public:
    ShippedAssets() = delete;

    static std::filesystem::path Path();
    // Replaces the folder; an empty path goes back to the default.
    static void SetPath(const std::filesystem::path& folder);
    static std::filesystem::path DefaultPath();

    // `path` inside the folder (see Paths::Confine); nullopt, logged, when it points elsewhere.
    static std::optional<std::filesystem::path> Resolve(const std::string& path);

    // Fetches a shipped file by its path inside the folder. Fails for refused, missing and
    // unreadable paths; never throws.
    static FetchResult Fetch(const std::string& path);

    // Replaces how files are fetched (an archive, a test fake); null restores the folder read.
    using Fetcher = std::function<FetchResult(const std::string& path)>;
    static void SetFetcher(Fetcher fetcher);
};

}  // namespace Engine
