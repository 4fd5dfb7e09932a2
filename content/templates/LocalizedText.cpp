/*
 * Looks key_ up in Localization2 and writes the result to the TextRenderer beside it; without a
 * key or renderer nothing changes.
 */
#include "content/templates/LocalizedText.h"

#include "engine/core/GameObject.h"
#include "engine/render/TextRenderer.h"
#include "ui/localisation/Localization2.h"

void LocalizedText::key(const std::string& k) {
    key_ = k;
    OnLocalize();
}

void LocalizedText::OnLocalize() {
    if (key_.empty() || !gameObject()) return;
    if (auto* text = GetComponent<Engine::TextRenderer>()) text->text = Tavix::Localization2::Get(key_);
}
