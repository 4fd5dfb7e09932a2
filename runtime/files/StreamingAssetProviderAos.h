#pragma once
#include "runtime/files/StreamingAssetProviderImpl.h"

namespace Tavix {

// The default implementation: the same steps as StreamingAssetUtil; its real path is the
// shipped file's place ("" when refused).
class StreamingAssetProviderAos : public StreamingAssetProviderImpl {
public:
    std::string GetRealPath(const std::string& filepath) override;
    LocationType GetLocations(const std::string& path) override;
    void CreateDirectory(const std::string& path) override;
    void RemoveFile(const std::string& filepath) override;
    void RemoveFiles(const std::string& path) override;
    std::optional<std::string> ReadText(const std::string& filepath, bool clean) override;
    std::string WriteText(const std::string& filepath, const std::string& content) override;
    std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& filepath, bool clean) override;
    std::string WriteBytes(const std::string& filepath, std::span<const std::uint8_t> content) override;
};

}  // namespace Tavix
