#pragma once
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

    void Apply(const SettingsReader& values) override;
    static std::shared_ptr<GameServicesSettings> Current();
};

}  // namespace Engine
