/*
 * Answers a leaderboard request from the cache when it can and otherwise queues it. Fetches run
 * one after another, each completion storing its result, answering its requester and starting the
 * next.
 */
#include "services/social/SocialRanks.h"

#include <algorithm>

namespace Tavix {

void SocialRanks::Fetch(const std::string& id, int32_t from, int32_t count, Fetched onFetched) {
    if (auto it = data.find(id); it != data.end()) {
        if (onFetched) onFetched(it->second);
        return;
    }
    // This refusal is not cached, so the same board can be asked for again after sign-in.
    if (!SocialControl::instance()->canUse() || id.empty()) {
        if (onFetched) onFetched(std::nullopt);
        return;
    }
    // Duplicates are matched by id alone, whatever range they ask for.
    bool queued = std::any_of(queue.begin(), queue.end(), [&](const LeaderboardInfo& i) { return i.id == id; });
    if (!queued) queue.push_back({id, from, count, std::move(onFetched)});
    StartFetch();
}

void SocialRanks::StartFetch() {
    if (isRunning || queue.empty()) return;
    isRunning = true;
    LeaderboardInfo info = std::move(queue.front());
    queue.erase(queue.begin());
    std::string id = info.id;
    SocialControl::instance()->LoadScores(id, info.from, info.count, [info](std::optional<UserRanks> ranks) {
        data[info.id] = ranks;  // a refused page is kept too, so it is not asked again this run
        if (info.onFetched) info.onFetched(std::move(ranks));
        // Cleared only after the callback, so a Fetch made inside it just queues and the call
        // below picks it up.
        isRunning = false;
        StartFetch();
    });
}

void SocialRanks::Clear() {
    data.clear();
    queue.clear();
    isRunning = false;
}

}  // namespace Tavix
