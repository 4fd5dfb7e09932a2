#include "engine/storage/Paths.h"

#include <system_error>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace Engine {
namespace {

bool HasParentStep(const fs::path& p) {
    for (const auto& part : p)
        if (part == "..") return true;
    return false;
}

// The real path with every link followed. A name too long for the file system cannot exist, so
// it is no link: the longest leading part that resolves decides, and the rest is taken as
// written (a write there then fails and is reported like any other).
fs::path FollowLinks(const fs::path& p, std::error_code& ec) {
    fs::path real = fs::weakly_canonical(p, ec);
    if (ec != std::errc::filename_too_long) return real;
    fs::path head = p;
    fs::path tail;
    while (head.has_relative_path()) {
        tail = tail.empty() ? head.filename() : head.filename() / tail;
        head = head.parent_path();
        real = fs::weakly_canonical(head, ec);
        if (!ec) return (real / tail).lexically_normal();
        if (ec != std::errc::filename_too_long) return {};
    }
    return {};
}

}  // namespace

bool Paths::IsInside(const fs::path& folder, const fs::path& p) {
    fs::path base = folder.lexically_normal();
    fs::path target = p.lexically_normal();
    auto b = base.begin();
    auto t = target.begin();
    for (; b != base.end(); ++b) {
        // A trailing separator leaves an empty last component; it constrains nothing.
        if (b->empty()) continue;
        if (t == target.end() || *t != *b) return false;
        ++t;
    }
    return true;
}

std::optional<fs::path> Paths::Confine(const fs::path& folder, const std::string& path, bool resolveLinks) {
    if (path.find('\0') != std::string::npos) {
        Log::Error("[TAVIX::Paths] Confine:: refused path with a NUL byte");
        return std::nullopt;
    }
    auto confined = ConfineLexically(folder, path);
    if (!confined || !resolveLinks) return confined;
    std::error_code ec;
    const fs::path realFolder = fs::weakly_canonical(folder, ec);
    if (ec) return confined;  // no folder yet: nothing inside it can be a link
    const fs::path real = FollowLinks(*confined, ec);
    if (ec || !IsInside(realFolder, real)) {
        Log::Error("[TAVIX::Paths] Confine:: refused path leading outside " + folder.string() + ": " + path);
        return std::nullopt;
    }
    return confined;
}

std::optional<fs::path> Paths::ConfineLexically(const fs::path& folder, const std::string& path) {
    fs::path p(path);
    if (HasParentStep(p)) {
        Log::Error("[TAVIX::Paths] Confine:: refused path with '..': " + path);
        return std::nullopt;
    }
    if (p.is_absolute()) {
        if (!IsInside(folder, p)) {
            Log::Error("[TAVIX::Paths] Confine:: refused path outside " + folder.string() + ": " + path);
            return std::nullopt;
        }
        return p.lexically_normal();
    }
    if (p.has_root_name() || p.has_root_directory()) {
        Log::Error("[TAVIX::Paths] Confine:: refused rooted path: " + path);
        return std::nullopt;
    }
    return (folder / p).lexically_normal();
}

fs::path Paths::ExecutableDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return exe.parent_path();
}

}  // namespace Engine
