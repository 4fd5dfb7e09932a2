/*
 * Finds the folder of shipped files and reads files from it, or hands the read to a replacement
 * fetcher. Both settings live in one process-wide state; the folder is worked out on first use and
 * kept until SetPath changes it. Failures come back in the FetchResult.
 */
#include "engine/storage/ShippedAssets.h"

#include <system_error>

#include "engine/storage/DataFolderFiles.h"
#include "engine/storage/Paths.h"

namespace fs = std::filesystem;

namespace Engine {
namespace {

struct State {
    fs::path folder;
    ShippedAssets::Fetcher fetcher;
};

State& state() {
    static State s;
    return s;
}

FetchResult FetchFromFolder(const std::string& path) {
    FetchResult r;
    auto real = ShippedAssets::Resolve(path);
    if (!real) {
        r.error = "refused path: " + path;
        return r;
    }
    // With the error code overload, a file system error reads as "not a regular file" instead of
    // throwing.
    std::error_code ec;
    if (!fs::is_regular_file(*real, ec)) {
        r.error = "no shipped file " + real->string();
        return r;
    }
    try {
        r.bytes = DataFolderFiles::Read(*real);
        r.ok = true;
    } catch (const std::exception& e) {
        r.error = e.what();
    }
    return r;
}

}  // namespace

fs::path ShippedAssets::DefaultPath() {
    std::error_code ec;
    fs::path exeDir = Paths::ExecutableDir();
    if (!exeDir.empty() && fs::is_directory(exeDir / "streaming", ec)) return exeDir / "streaming";
    return fs::path(TAVIX_CONTENT_DIR) / "streaming";
}

fs::path ShippedAssets::Path() {
    State& s = state();
    if (s.folder.empty()) s.folder = DefaultPath().lexically_normal();
    return s.folder;
}

void ShippedAssets::SetPath(const fs::path& folder) {
    // Made absolute so a later change of working directory does not move it; an empty path makes
    // the next Path() work out the default again.
    state().folder = folder.empty() ? fs::path{} : fs::absolute(folder).lexically_normal();
}

std::optional<fs::path> ShippedAssets::Resolve(const std::string& path) {
    return Paths::Confine(Path(), path);
}

FetchResult ShippedAssets::Fetch(const std::string& path) {
    State& s = state();
    // A fetcher gets the path as given; Resolve runs only on the folder read.
    if (s.fetcher) return s.fetcher(path);
    return FetchFromFolder(path);
}

void ShippedAssets::SetFetcher(Fetcher fetcher) { state().fetcher = std::move(fetcher); }

}  // namespace Engine
