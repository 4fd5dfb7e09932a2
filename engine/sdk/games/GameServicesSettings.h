#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/Resources.h"

namespace Engine {

// How the stand-in game-services platform answers (settings asset "GameServicesSettings").
class GameServicesSettings : public SettingsAsset {
public:
    enum class SignIn { Succeed, Fail, Cancel };

    // Seconds of real time before a sign-in is answered, and before any other answer.
    float signInDelay = 1.0f;
    float answerDelay = 0.2f;
    SignIn signIn = SignIn::Succeed;
    // The name of the local player made on the first sign-in of an install.
    std::string playerName = "Player";
    // The name each leaderboard shows on the platform's screen, by leaderboard id, as its
    // console would hold it; a name that is a key of the language table shows in the player's
    // language. A board without one shows its id.
    std::map<std::string, std::string> leaderboardNames;
    std::string LeaderboardName(const std::string& id) const;

    void Apply(const SettingsReader& values) override;
    static std::shared_ptr<GameServicesSettings> Current();
};

}  // namespace Engine
