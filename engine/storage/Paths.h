#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

// Keeps file access inside one folder. Paths come from callers and from stored caches, so a
// path that climbs out with ".." or names an absolute place elsewhere is refused rather than
// followed.
class Paths final {
public:
    Paths() = delete;

    // The place `path` names inside `folder`: a relative path is joined to the folder, an
    // absolute one must already lie inside it. Refusals are logged as errors and give nullopt.
    // The empty path names the folder itself. A path holding a NUL byte is refused: the system
    // would cut it there and act on another file. With `resolveLinks` the place is also checked
    // after following symbolic links, so a link inside the folder cannot carry a write or a delete
    // outside it.
    static std::optional<std::filesystem::path> Confine(const std::filesystem::path& folder,
                                                        const std::string& path, bool resolveLinks = false);

    // Whether `p` lies inside (or is) `folder`, comparing whole path components.
    static bool IsInside(const std::filesystem::path& folder, const std::filesystem::path& p);

    // The folder holding the running program; empty when the system does not say.
    static std::filesystem::path ExecutableDir();

private:
    static std::optional<std::filesystem::path> ConfineLexically(const std::filesystem::path& folder,
                                                                 const std::string& path);
};

}  // namespace Engine
