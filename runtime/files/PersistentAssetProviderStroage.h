#pragma once
#include "runtime/files/PersistentAssetProviderImpl.h"

namespace Tavix {

// Files of the persistent data folder. A path inside the folder stands for itself, a relative
// one is taken from the folder, and anything else is refused: a refused path reads as absent,
// is never written or deleted, and its real path is "".
class PersistentAssetProviderStroage : public PersistentAssetProviderImpl {
public:
    std::string GetRealPath(const std::string& filepath) override;
    bool IsExists(const std::string& path) override;
    void CreateDirectory(const std::string& path) override;
    void RemoveFile(const std::string& filepath) override;
    // Every file directly inside the folder, not its subfolders; a missing folder is left alone.
    void RemoveFiles(const std::string& path) override;
    std::optional<std::string> ReadText(const std::string& filepath) override;
    // Returns the real path, also after a failure (reported to analytics).
    std::string WriteText(const std::string& filepath, const std::string& content) override;
    std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& filepath) override;
    std::string WriteBytes(const std::string& filepath, std::span<const std::uint8_t> content) override;
};

}  // namespace Tavix
