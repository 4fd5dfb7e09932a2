#include "ui/localisation/UILocalize2.h"

#include "engine/render/TextRenderer.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"
#include "ui/localisation/Localization2.h"

namespace Tavix {

void UILocalize2::Awake() {
    // Without an authored key, a label authored with a key as its text keeps that key.
    if (key.empty())
        if (auto* l = GetComponent<Engine::UILabel>(); l && !l->text().empty() && l->text()[0] == '@') key = l->text();
    OnLocalize();
}

void UILocalize2::OnLocalize() {
    // Tested before the "@" is added: an empty key must stay empty, not become the key "@".
    if (key.empty()) return;
    if (key[0] != '@') key = "@" + key;
    std::string composed = keyValue.empty() ? key : key + "|" + keyValue;
    std::string shown = Localization2::Get(composed);
    if (shown != curValue) value(shown);
}

void UILocalize2::text(const std::string& argument) {
    if (key.empty()) return;
    std::string shown = Localization2::Get(key + "|" + argument);
    keyValue = argument;
    value(shown);
}

void UILocalize2::value(const std::string& shown) {
    if (shown.empty() || !gameObject()) return;
    if (auto* label = GetComponent<Engine::UILabel>()) {
        label->text(shown);
        curValue = shown;
        return;
    }
    if (auto* world = GetComponent<Engine::TextRenderer>()) {
        world->text = shown;
        curValue = shown;
        return;
    }
    if (auto* sprite = GetComponent<Engine::UISprite>()) {
        if (auto* btn = gameObject()->GetComponentInParent<Engine::UIButton>(); btn && btn->tweenTarget.get() == gameObject())
            btn->normalSprite(shown);
        sprite->spriteName(shown);
        sprite->MakePixelPerfect();
        curValue = shown;
    }
}

}  // namespace Tavix
