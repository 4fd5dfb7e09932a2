/*
 * Lays the values of the settings asset over the built-in defaults and turns ids and configured
 * texts into the words a player reads. Apply changes only what the asset supplies, so a partial
 * asset is enough. Names and screen texts both go through the language table, but they differ in
 * what they fall back to when it has no entry.
 */
#include "engine/sdk/games/GameServicesSettings.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/widgets/Localization.h"

namespace Engine {

void GameServicesSettings::Apply(const SettingsReader& values) {
    values.Get("signInDelay", signInDelay);
    values.Get("answerDelay", answerDelay);
    values.Get("playerName", playerName);
    std::string outcome;
    if (values.Get("signIn", outcome)) {
        if (outcome == "succeed") signIn = SignIn::Succeed;
        else if (outcome == "fail") signIn = SignIn::Fail;
        else if (outcome == "cancel") signIn = SignIn::Cancel;
        else Log::Warning("[GameServicesSettings] signIn must be succeed, fail or cancel; keeping succeed");
    }
    // Pairs each asset key with its map so one loop fills both. Empty names are skipped, which
    // leaves those ids to be shown as they are.
    for (auto [key, names] : {std::pair{"leaderboardNames", &leaderboardNames}, std::pair{"achievementNames", &achievementNames}}) {
        auto child = values.Child(key);
        if (!child) continue;
        for (const std::string& id : child->Keys()) {
            std::string name;
            if (child->Get(id, name) && !name.empty()) (*names)[id] = name;
        }
    }
    if (auto t = values.Child("texts")) {
        for (auto [key, field] : {std::pair{"leaderboards", &texts.leaderboards}, std::pair{"achievements", &texts.achievements},
                                  std::pair{"signedIn", &texts.signedIn}, std::pair{"signedOut", &texts.signedOut},
                                  std::pair{"noScores", &texts.noScores}, std::pair{"noAchievements", &texts.noAchievements},
                                  std::pair{"done", &texts.done}, std::pair{"close", &texts.close}}) {
            std::string text;
            if (t->Get(key, text) && !text.empty()) *field = text;
        }
    }
    // Negative delays become 0 after reading, so -0.5 makes an answer due immediately.
    signInDelay = std::max(0.0f, signInDelay);
    answerDelay = std::max(0.0f, answerDelay);
}

namespace {

// An id without a configured name is returned as it is, without a language lookup.
std::string NameIn(const std::map<std::string, std::string>& names, const std::string& id) {
    auto it = names.find(id);
    return it == names.end() ? id : GameServicesSettings::Shown(it->second);
}

}  // namespace

std::string GameServicesSettings::Shown(const std::string& text) {
    return Localization::Exists(text) ? Localization::Get(text) : text;
}

std::string GameServicesSettings::Shown(std::string Texts::*text) const {
    const std::string& t = texts.*text;
    if (Localization::Exists(t)) return Localization::Get(t);
    // A leading '@' marks a language key. If "@close" is set for close and the table lacks it, the
    // same member of a fresh Texts gives "Close", while a plain "Shut" is shown as written. The
    // empty test must come first, as front() needs a character.
    return !t.empty() && t.front() == '@' ? Texts{}.*text : t;
}

std::string GameServicesSettings::LeaderboardName(const std::string& id) const { return NameIn(leaderboardNames, id); }

std::string GameServicesSettings::AchievementName(const std::string& id) const { return NameIn(achievementNames, id); }

std::shared_ptr<GameServicesSettings> GameServicesSettings::Current() {
    return Resources::LoadSettings<GameServicesSettings>("GameServicesSettings");
}

}  // namespace Engine
