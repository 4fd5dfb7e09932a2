#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"
#include "engine/net/HttpForm.h"
#include "engine/tasks/CancelToken.h"
#include "engine/tasks/Task.h"
#include "services/requests/Request.h"

namespace Engine {
class UITexture;
}

namespace Tavix {

// Static helpers over requests: cached text and picture downloads, JSON calls and byte
// downloads. Every request made here has retry limit 0 and no retry confirmation.
struct RequestUtil final {
    RequestUtil() = delete;
    using Bytes = std::vector<uint8_t>;
    using Form = std::shared_ptr<Engine::HttpForm>;
    using ApiCallback = std::function<void(const nlohmann::json* reply)>;  // null on failure
    using BytesCallback = std::function<void(const std::optional<Bytes>&)>;
    using TextCallback = std::function<void(const std::optional<std::string>&)>;
    using TextureCallback = std::function<void(bool pictureSet)>;

    static constexpr double BYTE_TIME_OUT = 27.0;

    // `path` (the data folder when empty) with a closing "/", then the lower-case hex MD5 of url.
    static std::string GetCacheFilepath(const std::string& url, const std::string& path);
    static bool IsCached(const std::string& url);
    static bool IsCachedFile(const std::string& filename);

    static void Api(const std::string& url, Form data, ApiCallback callback);
    static void Api(const std::string& url, Form data, bool secure, ApiCallback callback);
    static void Api(const std::string& url, Form data, std::optional<Request::Headers> headers, ApiCallback callback);
    static void Api(const std::string& url, Form data, std::optional<Request::Headers> headers, bool secure,
                    ApiCallback callback);

    // A failure is recorded as a custom exception before the callback hears nothing.
    static void Byte(const std::string& url, BytesCallback callback);

    // The body of a plain GET (or POST of the form) with a 27 s time-out. An HTTP or network
    // failure is recorded as a custom exception and fails the task with the client's error
    // text; a fired token ends it as cancelled. maxBytes > 0 refuses longer bodies.
    static Engine::Task<Bytes> ByteAsync(std::string url);
    static Engine::Task<Bytes> ByteAsync(std::string url, Engine::CancelToken ct);
    static Engine::Task<Bytes> ByteAsync(std::string url, Form form);
    static Engine::Task<Bytes> ByteAsync(std::string url, Engine::CancelToken ct, Form form, int64_t maxBytes = 0);

    // Cached text: the cache file when it exists, else a download written to it. An address
    // that is not a web address is read as a local file only when it comes from the game's
    // own settings (addressFromSettings); addresses from elsewhere never open local files.
    static void Text(const std::string& url, TextCallback callback);
    static void Text(const std::string& url, const std::string& cacheFilepath, TextCallback callback,
                     bool addressFromSettings = false);
    // Cached picture shown on the widget; the callback hears whether a picture was set.
    static void Texture(const std::string& url, Engine::UITexture* uiTexture, TextureCallback callback);
    static void Texture(const std::string& url, const std::string& cacheFilepath, Engine::UITexture* uiTexture,
                        TextureCallback callback, bool addressFromSettings = false);

    // The steps of the downloads above.
    static void Text_Request(const std::string& url, TextCallback callback);
    static void Texture_Request(const std::string& url, Engine::UITexture* uiTexture, TextureCallback callback);
    static void Text_RequestAndMakeCache(const std::string& url, const std::string& cacheFilepath,
                                         TextCallback callback);
    static void Texture_RequestAndMakeCache(const std::string& url, const std::string& cacheFilepath,
                                            Engine::UITexture* uiTexture, TextureCallback callback);
    static void Text_LoadCache(const std::string& filepath, TextCallback callback);
    static void Texture_LoadCache(const std::string& filepath, Engine::UITexture* uiTexture, TextureCallback callback);
};

}  // namespace Tavix
