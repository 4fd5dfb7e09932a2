#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/widgets/LocalizationListener.h"

// Keeps the world text on its object in the chosen language: the text of a language-pack key,
// shown when the object wakes and again whenever the language changes.
class LocalizedText : public Engine::Component, public Engine::LocalizationListener {
public:
    std::string key;

    void Awake() override;
    void OnLocalize() override;
};
