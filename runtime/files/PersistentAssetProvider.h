/*
 * Gives callers static file functions that forward to whichever implementation is current. Each
 * call asks impl() again, so a replacement takes effect from the next call on. How paths are
 * resolved and what failure looks like is decided by the implementation.
 */
#pragma once
#include <memory>

#include "runtime/files/PersistentAssetProviderImpl.h"

namespace Tavix {

// Facade over the persistent data folder's files, through a replaceable implementation
// (the folder itself unless replaced).
struct PersistentAssetProvider final {
    PersistentAssetProvider() = delete;

    // Use the reference at once rather than storing it: replacing the implementation destroys the
    // object behind it.
    static PersistentAssetProviderImpl& impl();
    // Null restores the folder implementation.
    static void impl(std::unique_ptr<PersistentAssetProviderImpl> replacement);

    static std::string GetRealPath(const std::string& filepath) { return impl().GetRealPath(filepath); }
    static bool IsExists(const std::string& path) { return impl().IsExists(path); }
    static void CreateDirectory(const std::string& path) { impl().CreateDirectory(path); }
    static void RemoveFile(const std::string& filepath) { impl().RemoveFile(filepath); }
    static void RemoveFiles(const std::string& path) { impl().RemoveFiles(path); }
    // An empty optional means there was nothing to read, which differs from a text of length zero.
    static std::optional<std::string> ReadText(const std::string& filepath) { return impl().ReadText(filepath); }
    // The returned path is no proof of success: the folder implementation also returns it after a
    // failed write, and returns "" for a refused path.
    static std::string WriteText(const std::string& filepath, const std::string& content) {
        return impl().WriteText(filepath, content);
    }
    static std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& filepath) {
        return impl().ReadBytes(filepath);
    }
    static std::string WriteBytes(const std::string& filepath, std::span<const std::uint8_t> content) {
        return impl().WriteBytes(filepath, content);
    }
    static std::string CopyToStreamingAssets(const std::string& filepath) {
        return impl().CopyToStreamingAssets(filepath);
    }
};

}  // namespace Tavix
