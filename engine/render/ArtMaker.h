#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/ArtPipeline.h"

namespace Engine {

// Makes art cache entries in a short-lived process of its own (the "art process"): the vector
// library and the dozens of libraries it pulls in then never map into the game, which only
// reads the entries back. The art process is an executable that hands a run with kCommand to
// RunChild (the game itself does). One art process makes every missing atlas of a start, the
// one asked for first, and reports each as it is done, so later screens find theirs made.
class ArtMaker final {
public:
    ArtMaker() = delete;
    static constexpr const char* kCommand = "--make-art";

    // True when the command line asks for the art process.
    static bool IsChildCommand(int argc, char** argv);
    // The art process: writes the cache entry of each folder on its command line (an entry
    // already valid is kept) and reports each on stdout. Returns the exit status: 0 when every
    // folder was made, 1 when some failed, 2 for a malformed command line. It ends at once
    // (status 3) when its stdin ends: the game holds that pipe open for as long as it lives.
    static int RunChild(int argc, char** argv);

    // In the game: waits until the art process has made folder's cache entry under o.cacheDir,
    // starting one with o.maker for folder and then the others of `all` when none is at work.
    // False with the reason when it could not: the caller then makes the atlas itself. A process
    // that cannot be started, or ends having made nothing, is not tried again.
    static bool Make(const ArtOptions& o, const std::filesystem::path& folder,
                     const std::vector<std::filesystem::path>& all, std::string& error);
    // Waits for a running art process to end (its entries are complete then).
    static void Finish();
};

}  // namespace Engine
