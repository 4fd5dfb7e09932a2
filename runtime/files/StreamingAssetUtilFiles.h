#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Tavix::detail {

// File steps shared by the persistent and shipped-file layers, on paths already confined to
// their folder. Failures are logged or reported; none is thrown to the caller.

// Writes the whole file; a failure goes to analytics as a custom exception. Returns the path.
std::string WriteFileReported(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);
// The whole file, or nullopt when it does not exist or cannot be read (logged).
std::optional<std::vector<std::uint8_t>> ReadFileIfExists(const std::filesystem::path& file);
bool RegularFileExists(const std::filesystem::path& file);
void RemoveFileIfExists(const std::filesystem::path& file);
// Every file directly inside the folder; a missing folder is left alone.
void RemoveFilesIn(const std::filesystem::path& folder);
void CreateDirectoryIfMissing(const std::filesystem::path& folder);

std::span<const std::uint8_t> AsBytes(const std::string& text);
// UTF-8 text of file bytes, without a leading byte-order mark.
std::string AsText(const std::vector<std::uint8_t>& bytes);

}  // namespace Tavix::detail
