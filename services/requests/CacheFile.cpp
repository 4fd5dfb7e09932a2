/*
 * Reads and writes cache files, passing each path through Resolve first, so a refused path ends
 * the call before any file is touched. Failures come back as false or nullopt. The text forms
 * convert and rely on the byte forms.
 */
#include "services/requests/CacheFile.h"

#include <unistd.h>

#include <atomic>
#include <fstream>

#include "engine/storage/DataFolder.h"

namespace Tavix {

std::optional<std::filesystem::path> CacheFile::Resolve(const std::string& path) {
    if (path.empty()) return std::nullopt;
    return Engine::DataFolder::Resolve(path);
}

bool CacheFile::Exists(const std::string& path) {
    auto p = Resolve(path);
    std::error_code ec;
    // The error_code form makes a failed lookup false instead of an exception; a folder is false
    // too.
    return p && std::filesystem::is_regular_file(*p, ec);
}

std::optional<std::vector<uint8_t>> CacheFile::ReadBytes(const std::string& path) {
    auto p = Resolve(path);
    if (!p) return std::nullopt;
    std::ifstream in(*p, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return out;
}

std::optional<std::string> CacheFile::ReadText(const std::string& path) {
    auto bytes = ReadBytes(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool CacheFile::Write(const std::string& path, std::span<const uint8_t> bytes) {
    auto p = Resolve(path);
    if (!p) return false;
    static std::atomic<unsigned> counter{0};
    auto tmp = *p;
    // The process id and counter give concurrent writers separate temporary files, and the shared
    // folder keeps the rename within one directory.
    tmp += ".part-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    std::error_code ec;
    // An error here is not tested, because the stream below then fails to open and the write
    // returns false.
    std::filesystem::create_directories(p->parent_path(), ec);
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Pushes out buffered bytes, so a full disk shows in the stream state before the rename.
        out.flush();
        if (!out) {
            out.close();
            std::filesystem::remove(tmp, ec);
            return false;
        }
    }
    std::filesystem::rename(tmp, *p, ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

bool CacheFile::Write(const std::string& path, const std::string& text) {
    return Write(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace Tavix
