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
    // Likewise for achievements.
    std::map<std::string, std::string> achievementNames;
    std::string AchievementName(const std::string& id) const;

    // The words of the platform's screens, each a key of the language table or the words
    // themselves; "{0}" in signedIn stands for the player's name.
    struct Texts {
        std::string leaderboards = "Leaderboards";
        std::string achievements = "Achievements";
        std::string signedIn = "Signed in as {0}";
        std::string signedOut = "Not signed in";
        std::string noScores = "No scores yet";
        std::string noAchievements = "No achievements yet";
        std::string done = "[done]";
        std::string close = "Close";
    } texts;
    // A text of the settings as the player reads it: looked up when it is a key of the language table.
    static std::string Shown(const std::string& text);
    // One of the screens' words as the player reads it; a key the language table lacks (no pack
    // loaded) shows the built-in words.
    std::string Shown(std::string Texts::*text) const;

    void Apply(const SettingsReader& values) override;
    static std::shared_ptr<GameServicesSettings> Current();
};

}  // namespace Engine
