#include "services/promotion/PromotionClip.h"

#include "services/requests/CacheFile.h"
#include "services/requests/RequestUtil.h"

namespace Tavix {

std::string PromotionClip::CacheFilepath(const std::string& clipUrl) {
    std::string path = clipUrl.substr(0, clipUrl.find_first_of("?#"));
    std::string name = path.substr(path.find_last_of('/') + 1);
    return RequestUtil::GetCacheFilepath(name, "") + ".mp4";
}

bool PromotionClip::Store(const std::string& path, std::span<const uint8_t> bytes) {
    if (bytes.empty() || static_cast<int64_t>(bytes.size()) > maxClipBytes) return false;
    return CacheFile::Write(path, bytes);
}

Engine::Task<bool> PromotionClip::Download(std::string clipUrl, std::string path, Engine::CancelToken ct) {
    // A named task: g++ 12 mishandles temporaries inside a co_await operand.
    auto fetch = RequestUtil::ByteAsync(clipUrl, ct, nullptr, maxClipBytes);
    auto bytes = co_await fetch;
    co_return Store(path, bytes);
}

}  // namespace Tavix
