#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/social/SocialControl.h"

namespace Tavix {

// Leaderboard pages fetched once per run and cached, one fetch in flight at a time.
class SocialRanks final {
public:
    SocialRanks() = delete;

    using UserRanks = SocialControl::UserRanks;
    using Fetched = std::function<void(std::optional<UserRanks>)>;

    struct LeaderboardInfo {
        std::string id;
        int32_t from = 0;
        int32_t count = 0;
        Fetched onFetched;
    };

    // A cached page (none included) answers at once; a page already queued drops the new request
    // without answering it.
    static void Fetch(const std::string& id, int32_t from, int32_t count, Fetched onFetched = nullptr);
    // Forgets the cache and the queue (a new world).
    static void Clear();

    static inline std::map<std::string, std::optional<UserRanks>> data;
    static inline std::vector<LeaderboardInfo> queue;
    static inline bool isRunning = false;

private:
    static void StartFetch();
};

}  // namespace Tavix
