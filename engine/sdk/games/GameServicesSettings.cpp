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
    if (auto names = values.Child("leaderboardNames")) {
        for (const std::string& id : names->Keys()) {
            std::string name;
            if (names->Get(id, name) && !name.empty()) leaderboardNames[id] = name;
        }
    }
    signInDelay = std::max(0.0f, signInDelay);
    answerDelay = std::max(0.0f, answerDelay);
}

std::string GameServicesSettings::LeaderboardName(const std::string& id) const {
    auto it = leaderboardNames.find(id);
    if (it == leaderboardNames.end()) return id;
    return Localization::Exists(it->second) ? Localization::Get(it->second) : it->second;
}

std::shared_ptr<GameServicesSettings> GameServicesSettings::Current() {
    return Resources::LoadSettings<GameServicesSettings>("GameServicesSettings");
}

}  // namespace Engine
