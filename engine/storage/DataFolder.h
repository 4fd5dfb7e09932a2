#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

// The game's private, writable folder that survives between runs (the XDG data home of the
// game unless the command line names another).
class DataFolder final {
public:
    DataFolder() = delete;

    // Absolute path of the folder, created on first use.
    static std::filesystem::path Path();
    // Replaces the folder (the app's --data-dir); a relative path is taken from the current
    // directory. An empty path goes back to the default.
    static void SetPath(const std::filesystem::path& folder);
    // $XDG_DATA_HOME/merge-crates, else ~/.local/share/merge-crates.
    static std::filesystem::path DefaultPath();

    // `path` inside the folder (see Paths::Confine); nullopt, logged, when it points elsewhere.
    static std::optional<std::filesystem::path> Resolve(const std::string& path);
};

}  // namespace Engine
