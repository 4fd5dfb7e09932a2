/*
 * Maps each path into the data folder and then leaves the work to the shared file helpers.
 * GetRealPath is the gate for the whole class: it turns a refused path into "", and the other
 * operations stop on "" before they touch a file. The text functions go through the byte
 * functions, so they pass the same gate.
 */
#include "runtime/files/PersistentAssetProviderStroage.h"

#include "engine/storage/DataFolder.h"
#include "runtime/files/StreamingAssetUtilFiles.h"

namespace Tavix {

std::string PersistentAssetProviderStroage::GetRealPath(const std::string& filepath) {
    auto real = Engine::DataFolder::Resolve(filepath);
    // Resolve answers a refused path with an empty optional; callers here test for the empty
    // string instead.
    return real ? real->string() : std::string();
}

bool PersistentAssetProviderStroage::IsExists(const std::string& path) {
    std::string real = GetRealPath(path);
    return !real.empty() && detail::RegularFileExists(real);
}

void PersistentAssetProviderStroage::CreateDirectory(const std::string& path) {
    std::string real = GetRealPath(path);
    if (!real.empty()) detail::CreateDirectoryIfMissing(real);
}

void PersistentAssetProviderStroage::RemoveFile(const std::string& filepath) {
    std::string real = GetRealPath(filepath);
    if (!real.empty()) detail::RemoveFileIfExists(real);
}

void PersistentAssetProviderStroage::RemoveFiles(const std::string& path) {
    std::string real = GetRealPath(path);
    // Without this check a refused path would reach a deleting helper as "".
    if (!real.empty()) detail::RemoveFilesIn(real);
}

std::optional<std::vector<std::uint8_t>> PersistentAssetProviderStroage::ReadBytes(const std::string& filepath) {
    std::string real = GetRealPath(filepath);
    if (real.empty()) return std::nullopt;
    return detail::ReadFileIfExists(real);
}

std::optional<std::string> PersistentAssetProviderStroage::ReadText(const std::string& filepath) {
    auto bytes = ReadBytes(filepath);
    // Keeps a missing or refused file apart from one whose text is empty.
    if (!bytes) return std::nullopt;
    return detail::AsText(*bytes);
}

std::string PersistentAssetProviderStroage::WriteBytes(const std::string& filepath,
                                                       std::span<const std::uint8_t> content) {
    std::string real = GetRealPath(filepath);
    // Returns "" without calling the reporting writer, so a refused path sends no failure report
    // from here.
    if (real.empty()) return real;
    return detail::WriteFileReported(real, content);
}

std::string PersistentAssetProviderStroage::WriteText(const std::string& filepath, const std::string& content) {
    // The content is passed on as a view of its bytes, which stays valid because the string
    // outlives the call.
    return WriteBytes(filepath, detail::AsBytes(content));
}

}  // namespace Tavix
