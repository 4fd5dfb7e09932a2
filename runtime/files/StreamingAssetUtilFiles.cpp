/*
 * Wraps the engine's file calls and std::filesystem, turning failures into log lines. Reading and
 * writing catch std::exception, while the removal and folder steps take error codes and log them.
 * The two conversions at the end link strings with file bytes.
 */
#include "runtime/files/StreamingAssetUtilFiles.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/DataFolderFiles.h"
#include "runtime/files/AnalyticControlHook.h"

namespace fs = std::filesystem;

namespace Tavix::detail {

// The path comes back whether or not the write worked, so it is no sign of success.
std::string WriteFileReported(const fs::path& file, std::span<const std::uint8_t> bytes) {
    try {
        Engine::DataFolderFiles::Write(file, bytes);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("[TAVIX::StreamingAssetUtil] Write:: ") + e.what());
        AnalyticControlHook::RecordException(e);
    }
    return file.string();
}

std::optional<std::vector<std::uint8_t>> ReadFileIfExists(const fs::path& file) {
    // A missing file is an ordinary answer and is not logged; only a failing read is.
    if (!RegularFileExists(file)) return std::nullopt;
    try {
        return Engine::DataFolderFiles::Read(file);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("[TAVIX::StreamingAssetUtil] Read:: ") + e.what());
        return std::nullopt;
    }
}

bool RegularFileExists(const fs::path& file) {
    std::error_code ec;
    // With ec a failed query gives false, so a file that cannot be examined looks like a missing
    // one.
    return fs::is_regular_file(file, ec);
}

void RemoveFileIfExists(const fs::path& file) {
    if (!RegularFileExists(file)) return;
    std::error_code ec;
    // remove also returns false, with no error, when the file vanished after the check; that case
    // is not logged.
    if (!fs::remove(file, ec) && ec)
        Engine::Log::Error("[TAVIX::StreamingAssetUtil] RemoveFile:: " + file.string() + ": " + ec.message());
}

void RemoveFilesIn(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        // A code per entry lets one failed file be logged while the walk goes on, and leaves ec to
        // the folder itself.
        std::error_code fileEc;
        if (entry.is_directory(fileEc)) continue;
        fs::remove(entry.path(), fileEc);
        if (fileEc)
            Engine::Log::Error("[TAVIX::StreamingAssetUtil] RemoveFiles:: " + entry.path().string() + ": " +
                               fileEc.message());
    }
    // When the folder cannot be opened, the iterator starts at its end, the loop is skipped and
    // the reason is logged here.
    if (ec) Engine::Log::Error("[TAVIX::StreamingAssetUtil] RemoveFiles:: " + folder.string() + ": " + ec.message());
}

void CreateDirectoryIfMissing(const fs::path& folder) {
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return;
    // Missing parent folders are made too.
    fs::create_directories(folder, ec);
    if (ec)
        Engine::Log::Error("[TAVIX::StreamingAssetUtil] CreateDirectory:: " + folder.string() + ": " + ec.message());
}

// The view borrows the string's memory, so text must outlive it and stay unchanged.
std::span<const std::uint8_t> AsBytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string AsText(const std::vector<std::uint8_t>& bytes) {
    std::size_t skip = 0;
    // The bytes EF BB BF 68 69 become "hi". The size test comes first so that shorter input is
    // never indexed past its end.
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) skip = 3;
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(skip), bytes.end());
}

}  // namespace Tavix::detail
