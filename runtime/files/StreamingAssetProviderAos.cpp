/*
 * Adapts the provider interface to the shipped files: GetRealPath asks the engine's ShippedAssets,
 * while the other operations forward their arguments and results unchanged to StreamingAssetUtil.
 */
#include "runtime/files/StreamingAssetProviderAos.h"

#include "engine/storage/ShippedAssets.h"
#include "runtime/files/StreamingAssetUtil.h"

namespace Tavix {

std::string StreamingAssetProviderAos::GetRealPath(const std::string& filepath) {
    auto real = Engine::ShippedAssets::Resolve(filepath);
    // A path that cannot be resolved comes back as "", so callers must test for the empty string.
    return real ? real->string() : std::string();
}

StreamingAssetProviderAos::LocationType StreamingAssetProviderAos::GetLocations(const std::string& path) {
    return StreamingAssetUtil::GetLocations(path);
}

void StreamingAssetProviderAos::CreateDirectory(const std::string& path) { StreamingAssetUtil::CreateDirectory(path); }
// The path is handed on as the caller gave it, not run through GetRealPath first; the same goes
// for the other forwarding functions.
void StreamingAssetProviderAos::RemoveFile(const std::string& filepath) { StreamingAssetUtil::RemoveFile(filepath); }
void StreamingAssetProviderAos::RemoveFiles(const std::string& path) { StreamingAssetUtil::RemoveFiles(path); }

std::optional<std::string> StreamingAssetProviderAos::ReadText(const std::string& filepath, bool clean) {
    // The clean flag is not interpreted here, and an empty optional reaches the caller as it is.
    return StreamingAssetUtil::ReadText(filepath, clean);
}

std::string StreamingAssetProviderAos::WriteText(const std::string& filepath, const std::string& content) {
    return StreamingAssetUtil::WriteText(filepath, content);
}

std::optional<std::vector<std::uint8_t>> StreamingAssetProviderAos::ReadBytes(const std::string& filepath,
                                                                             bool clean) {
    return StreamingAssetUtil::ReadBytes(filepath, clean);
}

std::string StreamingAssetProviderAos::WriteBytes(const std::string& filepath, std::span<const std::uint8_t> content) {
    // The span does not own its bytes, so the caller's buffer must stay alive until this returns.
    return StreamingAssetUtil::WriteBytes(filepath, content);
}

}  // namespace Tavix
