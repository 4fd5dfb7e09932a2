/*
 * Turns a (category, action, name) triple into counter hashes, changes those counters in
 * AchieveStore and works out which achievements the change unlocked. A triple call goes through
 * Matching, then Apply, which makes the change and, on request, compares the achievements that
 * hold now with those known from the last check. The instance keeps that known list, the
 * handed-out ids and a cache of resolved triples. The saved counters have to be loaded before the
 * first change, because each change rewrites the whole record from memory.
 */
#include "services/achievements/AchieveControl.h"

#include <algorithm>

#include "core/text/Culture.h"
#include "engine/core/Log.h"
#include "runtime/storage/EncryptedPlayerPrefs.h"
#include "services/achievements/AchieveItems.h"
#include "services/achievements/AchieveSettings.h"
#include "services/achievements/AchieveStore.h"
#include "services/achievements/AchieveUtil.h"

namespace Tavix::Achievement {
namespace {

bool Contains(const std::vector<int32_t>& v, int32_t x) { return std::find(v.begin(), v.end(), x) != v.end(); }

}  // namespace

void AchieveControl::Init() {
    // The counters come first because the unlock test below reads them; with an empty store they
    // would all count as 0.
    AchieveStore::Load();
    AchieveControl* self = instance();
    self->grantedAchieveIds.clear();
    // A record that fails its check counts as none granted: every unlock is handed out again,
    // which grants nothing twice (an owned chef stays owned).
    std::string record = EncryptedPlayerPrefs::GetString(ACHIEVE_GRANTED, "");
    std::vector<std::pair<int32_t, int32_t>> granted;
    // An empty record parses as no pieces. Flags other than 1 and repeats are dropped, so
    // "|12:1|12:1|15:0" yields just 12.
    if (AchieveStore::Parse(record, granted))
        for (const auto& [id, flag] : granted)
            if (flag == 1 && !Contains(self->grantedAchieveIds, id)) self->grantedAchieveIds.push_back(id);
    self->unlockedAchieveIds.clear();
    // With 3 and 5 unlocked now and only 3 handed out, the known list becomes {3}, so the next
    // check returns 5.
    for (int32_t id : AchieveSettings::instance()->GetUnlockedAchieveIds())
        if (Contains(self->grantedAchieveIds, id)) self->unlockedAchieveIds.push_back(id);
}

void AchieveControl::MarkGranted(const Ids& ids) {
    AchieveControl* self = instance();
    bool changed = false;
    for (int32_t id : ids) {
        if (Contains(self->grantedAchieveIds, id)) continue;
        self->grantedAchieveIds.push_back(id);
        changed = true;
    }
    // Ids that were all recorded before cause no write. Otherwise the whole list is saved again as
    // one text: {3, 8} becomes "|3:1|8:1".
    if (!changed) return;
    std::string record;
    for (int32_t id : self->grantedAchieveIds) record += "|" + Culture::FormatInt(id) + ":1";
    EncryptedPlayerPrefs::SetString(ACHIEVE_GRANTED, record);
}

void AchieveControl::Flush() { AchieveStore::Flush(); }

void AchieveControl::Clear() { AchieveStore::Clear(); }

// Resolves a triple to the hashes of existing items, from the exact triple to wider ones: category
// with action, category with name, category alone. One event can thus feed several counters. The
// result is cached under the exact triple's hash, an empty result included, so later calls skip
// the item search.
std::vector<int32_t> AchieveControl::GetAvailableHashes(const std::string& category, const std::string& action,
                                                        const std::string& name) {
    AchieveControl* self = instance();
    const int32_t first = AchieveUtil::MakeAchieveItemHash(category, action, name);
    if (auto it = self->availableHasheLookup.find(first); it != self->availableHasheLookup.end()) return it->second;

    const int32_t candidates[] = {first, AchieveUtil::MakeAchieveItemHash(category, action, ""),
                                  AchieveUtil::MakeAchieveItemHash(category, "", name),
                                  AchieveUtil::MakeAchieveItemHash(category, "", "")};
    const AchieveItems* items = AchieveItems::instance();
    std::vector<int32_t>& found = self->availableHashes;
    found.clear();
    std::vector<int32_t> tried;
    for (int32_t h : candidates) {
        // With an empty action or name some candidates coincide. Without this check a
        // category-only triple would list its hash four times, and Incr would add the amount four
        // times.
        if (Contains(tried, h)) continue;
        tried.push_back(h);
        if (items->IsExistsHash(h)) found.push_back(h);
    }
    return self->availableHasheLookup.emplace(first, found).first->second;
}

// Despite its name, matchAll narrows the search: true accepts only an item with the exact triple
// and logs an error when there is none, while false also takes the wider items and stays silent
// when nothing is found.
std::vector<int32_t> AchieveControl::Matching(const char* operation, const std::string& category,
                                              const std::string& action, const std::string& name, bool matchAll) {
    if (!matchAll) return GetAvailableHashes(category, action, name);
    int32_t hash = AchieveUtil::MakeAchieveItemHash(category, action, name);
    if (AchieveItems::instance()->IsExistsHash(hash)) return {hash};
    Engine::Log::Error(std::string("[TAVIX::AchieveControl] ") + operation + ":: hashes.Count=0 , category=" +
                       category + " , action=" + action + " , name=" + name + " , matchAll=True");
    return {};
}

// An item whose counter was never set gives 0, so -1 tells an unknown item apart from an untouched
// one.
int32_t AchieveControl::Get(int32_t itemId) {
    const AchieveItem* item = AchieveItems::instance()->Get(itemId);
    return item ? AchieveStore::Get(item->hash) : -1;
}

int32_t AchieveControl::Get(const std::string& category, const std::string& action, const std::string& name,
                            bool matchAll) {
    auto hashes = Matching("Get", category, action, name, matchAll);
    // The front hash is the most specific match, since candidates are tried from the exact triple
    // outwards.
    return hashes.empty() ? -1 : AchieveStore::Get(hashes.front());
}

int32_t AchieveControl::GetByHash(int32_t hash) { return AchieveStore::Get(hash); }

// Makes the change on one hash at a time and checks after each, so an achievement that holds after
// the first change stays in the result even if the second ends it. Without hashes no check runs,
// and a caller that asked for one gets an empty list, not nullopt.
template <class Change>
std::optional<AchieveControl::Ids> AchieveControl::Apply(const std::vector<int32_t>& hashes, bool checkUnlock,
                                                         Change&& change) {
    Ids unlocked;
    for (int32_t h : hashes) {
        change(h);
        if (checkUnlock) {
            Ids fresh = GetNewUnlockedAchieveIds();
            unlocked.insert(unlocked.end(), fresh.begin(), fresh.end());
        }
    }
    if (!checkUnlock) return std::nullopt;
    return unlocked;
}

std::optional<AchieveControl::Ids> AchieveControl::Set(const std::string& category, const std::string& action,
                                                       const std::string& name, bool matchAll, int32_t progress,
                                                       bool checkUnlock) {
    return Apply(Matching("Set", category, action, name, matchAll), checkUnlock,
                 [progress](int32_t h) { AchieveStore::Set(h, progress); });
}

std::optional<AchieveControl::Ids> AchieveControl::Set(int32_t itemId, int32_t progress, bool checkUnlock) {
    return Apply({itemId}, checkUnlock, [progress](int32_t h) { AchieveStore::Set(h, progress); });
}

std::optional<AchieveControl::Ids> AchieveControl::Incr(const std::string& category, const std::string& action,
                                                        const std::string& name, bool matchAll, int32_t amount,
                                                        bool checkUnlock) {
    return Apply(Matching("Incr", category, action, name, matchAll), checkUnlock,
                 [amount](int32_t h) { AchieveStore::Incr(h, amount); });
}

// The number goes to the store as the hash, unlike Get(int32_t), which first finds the item with
// that id.
std::optional<AchieveControl::Ids> AchieveControl::Incr(int32_t itemId, int32_t amount, bool checkUnlock) {
    return Apply({itemId}, checkUnlock, [amount](int32_t h) { AchieveStore::Incr(h, amount); });
}

// Replaces the known list with what holds now and returns the difference, so a second call without
// a change returns nothing. An achievement that lapses by one check and holds again at a later one
// is returned again, because the handed-out ids are not consulted here.
AchieveControl::Ids AchieveControl::GetNewUnlockedAchieveIds() {
    AchieveControl* self = instance();
    Ids previous = std::move(self->unlockedAchieveIds);
    self->unlockedAchieveIds = AchieveSettings::instance()->GetUnlockedAchieveIds();
    Ids fresh;
    for (int32_t id : self->unlockedAchieveIds)
        if (!Contains(previous, id) && !Contains(fresh, id)) fresh.push_back(id);
    AchieveStore::Flush();
    return fresh;
}

// The lookup may build the id table, which throws when two achievements share an id.
int32_t AchieveControl::GetReward(int32_t id) {
    AchieveSetting* s = (*AchieveSettings::instance())[id];
    return s ? s->rewardId : 0;
}

}  // namespace Tavix::Achievement
