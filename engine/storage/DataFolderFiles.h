#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

// A file that could not be read or written; the message names the path and the cause.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Whole-file reads and writes. A write goes to a temporary file beside the target that is then
// renamed over it, so a crash mid-write leaves the old content rather than half a file.
class DataFolderFiles final {
public:
    DataFolderFiles() = delete;

    // Throws FileError when the file cannot be opened or read.
    static std::vector<std::uint8_t> Read(const std::filesystem::path& file);
    // Throws FileError (the target untouched) when the file cannot be written.
    static void Write(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);
};

}  // namespace Engine
