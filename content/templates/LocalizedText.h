#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/widgets/LocalizationListener.h"

// Keeps the world text on its object in the chosen language: the text of a language-pack key,
// shown as soon as the key is set and again whenever the language changes.
class LocalizedText : public Engine::Component, public Engine::LocalizationListener {
public:
    const std::string& key() const { return key_; }
    // Shows the key's text at once: a template may set it while its object is already awake.
    void key(const std::string& k);

    void OnLocalize() override;

private:
    std::string key_;
};
