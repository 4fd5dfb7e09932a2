#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/promotion/PromotionInfo.h"

namespace Tavix {

// The daily catalogue of the maker's other apps: loaded once per process from the day's cache
// file or the promotion server, and the pick of an app to show.
class PromotionControl final {
public:
    PromotionControl() = delete;
    using Callback = std::function<void(bool hasData)>;

    static constexpr std::string_view PROMOTION_URL = "_PROMOTION_URL";
    static constexpr std::string_view PROMOTION_CACHE = "_PROMOTION_CACHE";

    static inline bool isReady = false;
    static inline bool hasData = false;
    static inline std::optional<std::vector<PromotionInfo>> infos;

    // Makes sure the catalogue is loaded. `url` is the game's catalogue setting; without a
    // server address (cross-promotion off, or no host deployed) nothing is fetched, the
    // callback hears false and that is logged once per process.
    static void CheckData(const std::string& url, Callback callback);
    static void FetchData(const std::string& url, const std::string& cacheFilepath, Callback callback);
    static void FetchData(const std::string& url, Callback callback);

    // One entry to show: with notInstalled a uniform pick among the apps not on the device
    // (among all apps when every one is installed), else a pick weighted by `weight`.
    static std::optional<PromotionInfo> Get(bool notInstalled);
    static std::optional<PromotionInfo> Get(const std::string& appId);
    static std::optional<std::vector<PromotionInfo>> GetNotInstalled();
    static std::optional<std::vector<PromotionInfo>> GetAll(PromotionReward type);
    // With hasExtra only the entries that carry extra data; without, every entry.
    static std::optional<std::vector<PromotionInfo>> GetAll(bool hasExtra);
    static std::optional<std::vector<PromotionInfo>> GetAll(PromotionReward type, bool hasExtra);

    static bool IsInstalled(const PromotionInfo& info);
    static bool IsMarked(const std::string& appId);
    static void MarkApp(const std::string& appId);

    // Forgets the loaded catalogue and the one-time log (tests).
    static void Reset();

private:
    static void ReadCatalogue(const std::optional<std::string>& text, const Callback& callback);
    static std::optional<std::vector<PromotionInfo>> Select(const std::function<bool(const PromotionInfo&)>& keep);
    static inline bool loggedNoServer_ = false;
};

}  // namespace Tavix
