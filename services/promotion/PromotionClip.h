#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "engine/tasks/CancelToken.h"
#include "engine/tasks/Task.h"

namespace Tavix {

// The promotion clip's cache file: the clip is downloaded once, with a size cap, and stored
// under the MD5 of the last path component of its address with ".mp4" added.
struct PromotionClip final {
    PromotionClip() = delete;

    // Clips above this size are refused while they download.
    static inline int64_t maxClipBytes = 16 * 1024 * 1024;

    // The cache file of the clip at `clipUrl` (query and fragment are not part of the name).
    static std::string CacheFilepath(const std::string& clipUrl);
    // Writes the bytes whole under path (never a part-written file); false when they are
    // empty, too large, or cannot be written.
    static bool Store(const std::string& path, std::span<const uint8_t> bytes);
    // Downloads the clip and stores it; the task fails on a download failure and ends as
    // cancelled when the token fires.
    static Engine::Task<bool> Download(std::string clipUrl, std::string path, Engine::CancelToken ct);
};

}  // namespace Tavix
