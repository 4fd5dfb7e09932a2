/*
 * Encodes a texture's pixels as PNG in memory and passes the bytes to the streaming-asset layer,
 * whose returned path goes back unchanged.
 */
#include "services/social/SocialShareImpl.h"

#include "engine/render/Png.h"
#include "engine/render/Texture.h"
#include "runtime/files/StreamingAssetUtil.h"

namespace Tavix {

std::string SocialShareImpl::WriteImage(const Engine::Texture& image, const std::string& filepath) {
    std::vector<uint8_t> png = Engine::Png::Encode(image.image());
    return StreamingAssetUtil::WriteBytes(filepath, png);
}

}  // namespace Tavix
