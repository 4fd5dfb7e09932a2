/*
 * Fetches text, pictures, raw bytes and JSON, and keeps downloaded text and pictures in files that
 * are by default named after the MD5 of the address. Text and Texture try their sources in a fixed
 * order: a local file if the address comes from the settings, then the cache file, then the
 * network, whose reply is written to the cache for the next time. The callback calls go through
 * RequestManager, while the ByteAsync family awaits HttpClient directly. A failure reaches a
 * callback as an empty value, null or false, and an awaiting caller as an exception.
 */
#include "services/requests/RequestUtil.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "core/errors/Exceptions.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"
#include "engine/storage/DataFolder.h"
#include "engine/widgets/UITexture.h"
#include "runtime/cipher/ConvertUtil.h"
#include "runtime/files/AnalyticControlHook.h"
#include "services/requests/CacheFile.h"
#include "services/requests/RequestManager.h"

namespace Tavix {
namespace {

using M = Request::HttpMethod;

// Position 0 makes rfind test the start of the string only, so this is a prefix check. It covers
// https too and is case-sensitive.
bool IsWebAddress(const std::string& url) { return url.rfind("http", 0) == 0; }

// A missing or unopenable file gives nullopt, while an empty file gives an empty string. The
// error_code overload keeps the file check from throwing, and binary mode keeps the bytes
// unchanged, which pictures need.
std::optional<std::string> ReadLocalFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Decoding comes before the widget is touched, so bytes that are no valid PNG leave the old
// picture in place and give false.
bool ShowPicture(Engine::UITexture* widget, const std::vector<uint8_t>& bytes) {
    if (!widget) return false;
    try {
        widget->texture(std::make_shared<Engine::Texture>(Engine::Png::Decode(bytes)));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The url, token and form are taken by value because a coroutine may still run after its caller's
// arguments are gone. failureText is kept as a bare pointer, so it must point to text that lives
// on, like the constants below.
Engine::Task<RequestUtil::Bytes> Download(std::string url, Engine::CancelToken ct, RequestUtil::Form form,
                                          int64_t maxBytes, const char* failureText) {
    auto req = form ? Engine::HttpRequest::Post(url, *form) : Engine::HttpRequest::Get(url);
    // An override set on Request wins over the 27 s default.
    req.timeoutSeconds = Request::timeOutOverride.value_or(RequestUtil::BYTE_TIME_OUT);
    req.maxBodyBytes = maxBytes;
    // A named task: g++ 12 mishandles temporaries inside a co_await operand.
    auto fetch = Engine::HttpClient::Shared().Fetch(std::move(req), ct);
    Engine::HttpResponse resp = co_await fetch;
    // The failure is recorded first, since the throw ends the coroutine and passes the error to
    // whoever awaits the task.
    if (!resp.ok()) {
        AnalyticControlHook::RecordCustomException(std::to_string(resp.status), failureText, url);
        throw Exception(resp.errorText);
    }
    // The body is a member of resp, which co_return would otherwise copy, hence the explicit move.
    co_return std::move(resp.body);
}

// These labels tell the records apart: the first marks the overloads without a cancel token, the
// second those with one.
constexpr const char* kByteAsync1 = "RequestUtil.ByteAsync1: internal onFailure";
constexpr const char* kByteAsync2 = "RequestUtil.ByteAsync2: internal onFailure";

}  // namespace

std::string RequestUtil::GetCacheFilepath(const std::string& url, const std::string& path) {
    std::string folder = path.empty() ? Engine::DataFolder::Path().string() : path;
    // The empty test must come first, because back() may not be called on an empty string. Both
    // "/data/x" and "/data/x/" lead to "/data/x/" plus the hash.
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder + ConvertUtil::MD5(url);
}

// Looks only in the data folder, so a file stored under a caller's own cacheFilepath elsewhere is
// not found. Addresses that do not start with http give false.
bool RequestUtil::IsCached(const std::string& url) {
    return !url.empty() && IsWebAddress(url) && CacheFile::Exists(GetCacheFilepath(url, {}));
}

// The name is hashed just like an address; the difference from IsCached is that no web address is
// required.
bool RequestUtil::IsCachedFile(const std::string& filename) {
    return !filename.empty() && CacheFile::Exists(GetCacheFilepath(filename, {}));
}

void RequestUtil::Api(const std::string& url, Form data, ApiCallback callback) {
    Api(url, std::move(data), std::nullopt, false, std::move(callback));
}
void RequestUtil::Api(const std::string& url, Form data, bool secure, ApiCallback callback) {
    Api(url, std::move(data), std::nullopt, secure, std::move(callback));
}
void RequestUtil::Api(const std::string& url, Form data, std::optional<Request::Headers> headers,
                      ApiCallback callback) {
    Api(url, std::move(data), std::move(headers), false, std::move(callback));
}
// The other overloads end here, with no headers and secure mode off unless given. The request is a
// Post, as GetJson chooses.
void RequestUtil::Api(const std::string& url, Form data, std::optional<Request::Headers> headers, bool secure,
                      ApiCallback callback) {
    RequestManager::GetJson(
        url, std::move(data), std::move(headers), secure,
        [callback](const nlohmann::json& reply) {
            // The pointer refers to the reply passed to this lambda, so a callback should copy
            // what it wants to keep beyond the call.
            if (callback) callback(&reply);
        },
        [callback](HttpError) {
            if (callback) callback(nullptr);
        });
}

// Success and failure each hold their own copy of the callback, since either may be the one that
// runs.
void RequestUtil::Byte(const std::string& url, BytesCallback callback) {
    RequestManager::GetByte(
        url,
        [callback](const Bytes& body) {
            if (callback) callback(body);
        },
        [callback, url](HttpError code) {
            AnalyticControlHook::RecordCustomException(std::to_string(static_cast<int32_t>(code)),
                                                       "RequestUtil.Byte: internal onFailure", url);
            if (callback) callback(std::nullopt);
        });
}

Engine::Task<RequestUtil::Bytes> RequestUtil::ByteAsync(std::string url) {
    return Download(std::move(url), {}, nullptr, 0, kByteAsync1);
}
Engine::Task<RequestUtil::Bytes> RequestUtil::ByteAsync(std::string url, Engine::CancelToken ct) {
    return Download(std::move(url), std::move(ct), nullptr, 0, kByteAsync2);
}
Engine::Task<RequestUtil::Bytes> RequestUtil::ByteAsync(std::string url, Form form) {
    return Download(std::move(url), {}, std::move(form), 0, kByteAsync1);
}
Engine::Task<RequestUtil::Bytes> RequestUtil::ByteAsync(std::string url, Engine::CancelToken ct, Form form,
                                                        int64_t maxBytes) {
    return Download(std::move(url), std::move(ct), std::move(form), maxBytes, kByteAsync2);
}

void RequestUtil::Text(const std::string& url, TextCallback callback) {
    Text(url, GetCacheFilepath(url, {}), std::move(callback));
}

// An empty cacheFilepath turns caching off for both reading and writing.
void RequestUtil::Text(const std::string& url, const std::string& cacheFilepath, TextCallback callback,
                       bool addressFromSettings) {
    if (!IsWebAddress(url) && addressFromSettings) {
        // A local file that cannot be read does not end the call; the cache and then the network
        // are tried next.
        if (auto local = ReadLocalFile(url)) {
            if (callback) callback(local);
            return;
        }
    }
    // Existence alone decides: no age is checked, and no download follows once the cache file is
    // found.
    if (!cacheFilepath.empty() && CacheFile::Exists(cacheFilepath)) return Text_LoadCache(cacheFilepath, std::move(callback));
    Text_RequestAndMakeCache(url, cacheFilepath, std::move(callback));
}

void RequestUtil::Texture(const std::string& url, Engine::UITexture* uiTexture, TextureCallback callback) {
    Texture(url, GetCacheFilepath(url, {}), uiTexture, std::move(callback));
}

void RequestUtil::Texture(const std::string& url, const std::string& cacheFilepath, Engine::UITexture* uiTexture,
                          TextureCallback callback, bool addressFromSettings) {
    if (!IsWebAddress(url) && addressFromSettings) {
        std::error_code ec;
        // Here an existing local file settles the result, unlike in Text: if it cannot be read or
        // decoded, the callback hears false and neither cache nor network is tried.
        if (std::filesystem::is_regular_file(url, ec)) {
            auto bytes = ReadLocalFile(url);
            bool shown = bytes && ShowPicture(uiTexture, std::vector<uint8_t>(bytes->begin(), bytes->end()));
            if (callback) callback(shown);
            return;
        }
    }
    if (!cacheFilepath.empty() && CacheFile::Exists(cacheFilepath))
        return Texture_LoadCache(cacheFilepath, uiTexture, std::move(callback));
    Texture_RequestAndMakeCache(url, cacheFilepath, uiTexture, std::move(callback));
}

// The empty path makes this a plain download that neither reads nor writes the cache.
void RequestUtil::Text_Request(const std::string& url, TextCallback callback) {
    Text_RequestAndMakeCache(url, {}, std::move(callback));
}

void RequestUtil::Texture_Request(const std::string& url, Engine::UITexture* uiTexture, TextureCallback callback) {
    Texture_RequestAndMakeCache(url, {}, uiTexture, std::move(callback));
}

void RequestUtil::Text_RequestAndMakeCache(const std::string& url, const std::string& cacheFilepath,
                                           TextCallback callback) {
    RequestManager::GetText(
        M::Get, url,
        [callback, cacheFilepath](const std::string& text) {
            // A cache that cannot be written only costs the next start a download.
            if (!cacheFilepath.empty()) CacheFile::Write(cacheFilepath, text);
            if (callback) callback(text);
        },
        [callback](HttpError) {
            if (callback) callback(std::nullopt);
        });
}

void RequestUtil::Texture_RequestAndMakeCache(const std::string& url, const std::string& cacheFilepath,
                                              Engine::UITexture* uiTexture, TextureCallback callback) {
    // The widget may be destroyed while the download runs, so the reply handler asks this Ref for
    // it again instead of keeping the raw pointer.
    Engine::Ref<Engine::UITexture> widget(uiTexture);
    RequestManager::GetTexture(
        M::Get, url,
        [callback, cacheFilepath, widget](std::shared_ptr<Engine::Texture> texture) {
            Engine::UITexture* target = widget.get();
            if (target) target->texture(texture);
            // The picture is stored even if the widget has gone. It is encoded again as PNG,
            // whatever format arrived, because Texture_LoadCache decodes PNG. An exception here is
            // swallowed, as a failed cache write does not undo the picture already set.
            if (!cacheFilepath.empty()) {
                try {
                    CacheFile::Write(cacheFilepath, Engine::Png::Encode(texture->image()));
                } catch (const std::exception&) {
                }
            }
            if (callback) callback(target != nullptr);
        },
        [callback](HttpError) {
            if (callback) callback(false);
        });
}

void RequestUtil::Text_LoadCache(const std::string& filepath, TextCallback callback) {
    auto text = CacheFile::ReadText(filepath);
    if (callback) callback(text);
}

void RequestUtil::Texture_LoadCache(const std::string& filepath, Engine::UITexture* uiTexture,
                                    TextureCallback callback) {
    auto bytes = CacheFile::ReadBytes(filepath);
    // The test on bytes comes first, so an unread file is not dereferenced and simply counts as
    // not shown.
    bool shown = bytes && ShowPicture(uiTexture, *bytes);
    if (callback) callback(shown);
}

}  // namespace Tavix
