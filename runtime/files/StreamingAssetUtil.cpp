/*
 * Serves reads through a writable copy in the data folder and sends writes, removals and folder
 * requests to that same folder. Each path first goes through Engine::DataFolder::Resolve, and an
 * empty result ends the call before a file is touched. The text forms are thin layers over the
 * byte forms, so caching and refusal are decided in one place. No state is held between calls:
 * whether a copy exists on disk decides how a read goes.
 */
#include "runtime/files/StreamingAssetUtil.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/ShippedAssets.h"
#include "runtime/files/StreamingAssetUtilFiles.h"

namespace fs = std::filesystem;

namespace Tavix {

std::optional<std::vector<std::uint8_t>> StreamingAssetUtil::ReadBytes(const std::string& filepath, bool clean) {
    auto copy = Engine::DataFolder::Resolve(filepath);
    if (!copy) return std::nullopt;
    // Must come before the existence check, or the old copy would be returned. If the fetch then
    // fails, the old copy is already gone.
    if (clean) detail::RemoveFileIfExists(*copy);
    // A copy that exists but cannot be read gives nullopt; it does not lead to a fetch.
    if (detail::RegularFileExists(*copy)) return detail::ReadFileIfExists(*copy);

    Engine::FetchResult fetched = Engine::ShippedAssets::Fetch(filepath);
    if (!fetched.ok) {
        // Leave no copy behind: an empty one would read as a successful empty file forever.
        Engine::Log::Warning("[TAVIX::StreamingAssetUtil] ReadBytes:: fetch failed, " + filepath + ": " +
                             fetched.error);
        return std::nullopt;
    }
    // The copy is our own cache, so make its folder rather than fail on a nested shipped path.
    std::error_code ec;
    fs::create_directories(copy->parent_path(), ec);
    // The result comes from memory, so a failed write is reported but this read still succeeds.
    detail::WriteFileReported(*copy, fetched.bytes);
    // bytes is a member, not a whole local, so without std::move it would be copied.
    return std::move(fetched.bytes);
}

std::optional<std::string> StreamingAssetUtil::ReadText(const std::string& filepath, bool clean) {
    auto bytes = ReadBytes(filepath, clean);
    if (!bytes) return std::nullopt;
    return detail::AsText(*bytes);
}

std::string StreamingAssetUtil::WriteBytes(const std::string& filepath, std::span<const std::uint8_t> content) {
    auto real = Engine::DataFolder::Resolve(filepath);
    if (!real) return "";
    return detail::WriteFileReported(*real, content);
}

std::string StreamingAssetUtil::WriteText(const std::string& filepath, const std::string& content) {
    return WriteBytes(filepath, detail::AsBytes(content));
}

// Only the copy in the data folder goes; a later read of a shipped file fetches it again.
void StreamingAssetUtil::RemoveFile(const std::string& filepath) {
    if (auto real = Engine::DataFolder::Resolve(filepath)) detail::RemoveFileIfExists(*real);
}

void StreamingAssetUtil::RemoveFiles(const std::string& path) {
    if (auto real = Engine::DataFolder::Resolve(path)) detail::RemoveFilesIn(*real);
}

void StreamingAssetUtil::CreateDirectory(const std::string& path) {
    if (auto real = Engine::DataFolder::Resolve(path)) detail::CreateDirectoryIfMissing(*real);
}

StreamingAssetUtil::LocationType StreamingAssetUtil::GetLocations(const std::string& path) {
    auto real = Engine::DataFolder::Resolve(path);
    // A folder, or a shipped file not copied yet, gives None.
    return real && detail::RegularFileExists(*real) ? LocationType::PersistentData : LocationType::None;
}

bool StreamingAssetUtil::IsExists(const std::string& path) { return GetLocations(path) != LocationType::None; }

}  // namespace Tavix
