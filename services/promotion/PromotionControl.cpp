#include "services/promotion/PromotionControl.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "core/collections/ListExtension.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "runtime/device/DeviceUtil.h"
#include "runtime/files/StreamingAssetUtil.h"
#include "runtime/storage/EncryptedPlayerPrefs.h"
#include "services/promotion/PromotionPick.h"
#include "services/requests/JsonExtensions.h"
#include "services/requests/RequestUtil.h"

namespace Tavix {
namespace {

// A web address with a host that can answer, or a local file named by the game's settings.
// A reserved host (the shipped placeholder) is no server, the same as none.
bool HasCatalogueSource(const std::string& url) {
    for (const char* scheme : {"http://", "https://"}) {
        std::string_view s(scheme);
        if (url.rfind(s, 0) == 0)
            return url.size() > s.size() && url[s.size()] != '/' && !Engine::HttpClient::NeverResolves(url);
    }
    std::error_code ec;
    return !url.empty() && std::filesystem::is_regular_file(url, ec);
}

}  // namespace

void PromotionControl::CheckData(const std::string& url, Callback callback) {
    if (hasData) {
        if (callback) callback(true);
        return;
    }
    if (!HasCatalogueSource(url)) {
        if (!loggedNoServer_) {
            loggedNoServer_ = true;
            Engine::Log::Info("[TAVIX::PromotionControl] no catalogue server is set; cross-promotion shows nothing");
        }
        if (callback) callback(false);
        return;
    }
    std::string previous = EncryptedPlayerPrefs::GetString(std::string(PROMOTION_CACHE), "");
    std::string next = RequestUtil::GetCacheFilepath(url, "");
    FetchData(url, next, [url, previous, next, callback](bool loaded) {
        if (!loaded) {
            if (callback) callback(false);
            return;
        }
        // The previous day's file goes once the new day's catalogue has loaded; the removal
        // only ever touches files inside the data folder.
        if (!previous.empty() && previous != next) StreamingAssetUtil::RemoveFile(previous);
        EncryptedPlayerPrefs::SetString(std::string(PROMOTION_URL), url);
        EncryptedPlayerPrefs::SetString(std::string(PROMOTION_CACHE), next);
        if (callback) callback(hasData);
    });
}

void PromotionControl::FetchData(const std::string& url, const std::string& cacheFilepath, Callback callback) {
    // The catalogue address is the game's own setting, so a local file named there may be read.
    RequestUtil::Text(
        url, cacheFilepath, [callback](const std::optional<std::string>& text) { ReadCatalogue(text, callback); },
        true);
}

void PromotionControl::FetchData(const std::string& url, Callback callback) { FetchData(url, "", std::move(callback)); }

void PromotionControl::ReadCatalogue(const std::optional<std::string>& text, const Callback& callback) {
    if (!text || text->empty()) {
        isReady = false;
        hasData = false;
        if (callback) callback(false);
        return;
    }
    isReady = true;
    try {
        auto doc = nlohmann::json::parse(*text);
        if (!doc.is_object()) throw std::runtime_error("the catalogue is not an object");
        std::string own = DeviceUtil::GetApplicationID();
        std::vector<PromotionInfo> read;
        for (const auto& entry : JsonExtensions::GetDictionaryList(doc, "p")) {
            PromotionInfo info(entry);
            if (info.appBundleId != own) read.push_back(std::move(info));
        }
        hasData = !read.empty();
        infos = std::move(read);
    } catch (const std::exception&) {
        hasData = false;
    }
    if (callback) callback(hasData);
}

std::optional<PromotionInfo> PromotionControl::Get(bool notInstalled) {
    if (!hasData || !infos || infos->empty()) return std::nullopt;
    std::vector<PromotionInfo> candidates = notInstalled ? *GetNotInstalled() : *infos;
    if (candidates.empty()) candidates = *infos;
    if (candidates.size() == 1) return candidates.front();
    if (notInstalled) return ListExtension::Choice(candidates);
    return (*infos)[PromotionPick::Weighted(*infos)];
}

std::optional<PromotionInfo> PromotionControl::Get(const std::string& appId) {
    if (!hasData || !infos) return std::nullopt;
    for (const auto& info : *infos)
        if (info.appId == appId) return info;
    return std::nullopt;
}

std::optional<std::vector<PromotionInfo>> PromotionControl::Select(
    const std::function<bool(const PromotionInfo&)>& keep) {
    if (!hasData || !infos) return std::nullopt;
    std::vector<PromotionInfo> out;
    for (const auto& info : *infos)
        if (keep(info)) out.push_back(info);
    return out;
}

std::optional<std::vector<PromotionInfo>> PromotionControl::GetNotInstalled() {
    return Select([](const PromotionInfo& i) { return !IsInstalled(i); });
}

std::optional<std::vector<PromotionInfo>> PromotionControl::GetAll(PromotionReward type) {
    return Select([type](const PromotionInfo& i) { return i.reward == type; });
}

std::optional<std::vector<PromotionInfo>> PromotionControl::GetAll(bool hasExtra) {
    return Select([hasExtra](const PromotionInfo& i) { return !hasExtra || !i.extra.empty(); });
}

std::optional<std::vector<PromotionInfo>> PromotionControl::GetAll(PromotionReward type, bool hasExtra) {
    return Select([type, hasExtra](const PromotionInfo& i) { return i.reward == type && (!hasExtra || !i.extra.empty()); });
}

bool PromotionControl::IsInstalled(const PromotionInfo& info) { return DeviceUtil::IsInstalled(info.appId); }

bool PromotionControl::IsMarked(const std::string& appId) { return EncryptedPlayerPrefs::GetInt("_XP_" + appId, 0) == 1; }

void PromotionControl::MarkApp(const std::string& appId) { EncryptedPlayerPrefs::SetInt("_XP_" + appId, 1); }

void PromotionControl::Reset() {
    isReady = false;
    hasData = false;
    infos.reset();
    loggedNoServer_ = false;
}

}  // namespace Tavix
