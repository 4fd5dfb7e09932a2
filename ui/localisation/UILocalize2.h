#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/widgets/LocalizationListener.h"

namespace Tavix {

// Shows a composed text on the label, world text or sprite of its object and composes it again whenever the
// language changes. The key gets an "@" in front when it lacks one.
class UILocalize2 : public Engine::Component, public Engine::LocalizationListener {
public:
    std::string key;
    // Argument composed with the key ("key|keyValue").
    std::string keyValue;
    // The text last shown.
    std::string curValue;

    // The key.
    const std::string& text() const { return key; }
    // Composes the key with a new argument and shows it (nothing without a key).
    void text(const std::string& argument);
    const std::string& value() const { return curValue; }
    // Shows a text: a label's or world text's text, or a sprite's name (resized to its pixel size). Empty is ignored.
    void value(const std::string& shown);
    bool IsSet(const std::string& t) const { return t == curValue; }

    void OnLocalize() override;
    void Awake() override;
};

}  // namespace Tavix
