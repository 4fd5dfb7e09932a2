// Data-folder names: whatever a name holds, the place it resolves to lies inside the folder, also
// after following the links a fixed tree inside the folder holds.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/Paths.h"

namespace fs = std::filesystem;

namespace {

// data/ with a link leading out, one leading back in, and a real folder.
fs::path Folder() {
    static const fs::path folder = [] {
        std::string tmpl = (fs::temp_directory_path() / "tavix-fuzz-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) std::abort();
        const fs::path root = tmpl;
        std::error_code ec;
        fs::create_directories(root / "data" / "real", ec);
        fs::create_directories(root / "outside", ec);
        fs::create_directory_symlink(root / "outside", root / "data" / "out", ec);
        fs::create_directory_symlink(root / "data" / "real", root / "data" / "in", ec);
        fs::create_symlink("../outside", root / "data" / "rel", ec);
        Engine::Log::SetEcho(false);
        return root / "data";
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path folder = Folder();
    const std::string name(reinterpret_cast<const char*>(data), size);
    auto place = Engine::Paths::Confine(folder, name, true);
    if (!place) return 0;
    if (name.find('\0') != std::string::npos) __builtin_trap();
    std::error_code ec;
    const fs::path real = fs::weakly_canonical(*place, ec);
    if (!ec && !Engine::Paths::IsInside(fs::weakly_canonical(folder), real)) __builtin_trap();
    return 0;
}
