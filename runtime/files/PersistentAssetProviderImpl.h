#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Tavix {

// File access behind PersistentAssetProvider. The defaults do nothing and answer with the path
// or with nothing.
class PersistentAssetProviderImpl {
public:
    virtual ~PersistentAssetProviderImpl() = default;

    virtual std::string GetRealPath(const std::string& filepath) { return filepath; }
    virtual bool IsExists(const std::string& /*path*/) { return false; }
    virtual void CreateDirectory(const std::string& /*path*/) {}
    virtual void RemoveFile(const std::string& /*filepath*/) {}
    virtual void RemoveFiles(const std::string& /*path*/) {}
    virtual std::optional<std::string> ReadText(const std::string& /*filepath*/) { return std::nullopt; }
    virtual std::string WriteText(const std::string& filepath, const std::string& /*content*/) { return filepath; }
    virtual std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& /*filepath*/) {
        return std::nullopt;
    }
    virtual std::string WriteBytes(const std::string& filepath, std::span<const std::uint8_t> /*content*/) {
        return filepath;
    }
    virtual std::string CopyToStreamingAssets(const std::string& filepath) { return filepath; }
};

}  // namespace Tavix
