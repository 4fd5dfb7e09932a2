/*
 * Works out where the game's data lives and makes sure the folder exists. SetPath or the first
 * call to Path fills one process-wide State, and Resolve goes through Path, so it also triggers
 * the creation. DefaultPath reads only the environment and the user database, and leaves that
 * state alone.
 */
#include "engine/storage/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/Paths.h"

namespace fs = std::filesystem;

namespace Engine {
namespace {

constexpr const char* kGameFolder = "merge-crates";

struct State {
    fs::path folder;   // empty until first resolved
    bool ensured = false;
};

State& state() {
    static State s;
    return s;
}

fs::path HomeDir() {
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset, and the user database is asked instead.
    if (home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return {};
}

}  // namespace

fs::path DataFolder::DefaultPath() {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / kGameFolder;
    fs::path home = HomeDir();
    // With no home at all, a temporary directory of /tmp gives /tmp/.local/share/merge-crates.
    if (home.empty()) home = fs::temp_directory_path();
    return home / ".local" / "share" / kGameFolder;
}

void DataFolder::SetPath(const fs::path& folder) {
    State& s = state();
    // Made absolute now, so a later change of the current directory does not move the folder.
    s.folder = folder.empty() ? fs::path{} : fs::absolute(folder).lexically_normal();
    s.ensured = false;
}

fs::path DataFolder::Path() {
    State& s = state();
    if (s.folder.empty()) s.folder = DefaultPath().lexically_normal();
    // After a failure the flag stays false, so the next call tries again; the path is returned
    // either way.
    if (!s.ensured) {
        std::error_code ec;
        fs::create_directories(s.folder, ec);
        if (ec)
            Log::Error("[TAVIX::DataFolder] Path:: cannot create " + s.folder.string() + ": " + ec.message());
        else
            s.ensured = true;
    }
    return s.folder;
}

std::optional<fs::path> DataFolder::Resolve(const std::string& path) {
    return Paths::Confine(Path(), path, true);
}

}  // namespace Engine
