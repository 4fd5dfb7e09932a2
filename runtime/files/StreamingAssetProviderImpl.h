#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "runtime/files/StreamingAssetProvider.h"

namespace Tavix {

// Shipped-file access behind StreamingAssetProvider. The defaults do nothing and answer with
// the path, with nothing, or with no location.
class StreamingAssetProviderImpl {
public:
    using LocationType = StreamingAssetProvider::LocationType;
    virtual ~StreamingAssetProviderImpl() = default;

    virtual std::string GetRealPath(const std::string& filepath) { return filepath; }
    virtual bool IsExists(const std::string& path) { return GetLocations(path) != LocationType::None; }
    virtual LocationType GetLocations(const std::string& /*path*/) { return LocationType::None; }
    virtual void CreateDirectory(const std::string& /*path*/) {}
    virtual void RemoveFile(const std::string& /*filepath*/) {}
    virtual void RemoveFiles(const std::string& /*path*/) {}
    virtual std::optional<std::string> ReadText(const std::string& /*filepath*/, bool /*clean*/) {
        return std::nullopt;
    }
    virtual std::string WriteText(const std::string& filepath, const std::string& /*content*/) { return filepath; }
    virtual std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& /*filepath*/, bool /*clean*/) {
        return std::nullopt;
    }
    virtual std::string WriteBytes(const std::string& filepath, std::span<const std::uint8_t> /*content*/) {
        return filepath;
    }
    virtual std::string CopyToPersistentAssets(const std::string& filepath) { return filepath; }
};

}  // namespace Tavix
