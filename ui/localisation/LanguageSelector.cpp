/*
 * Connects a button's click to a stored callback, passing the language code held at the time of
 * the click.
 */
#include "ui/localisation/LanguageSelector.h"

#include "engine/widgets/EventDelegate.h"
#include "engine/widgets/UIButton.h"

namespace Tavix {

void LanguageSelector::Init(std::function<void(const std::string&)> callback) {
    onClick = std::move(callback);
    // Without a button, the callback is still stored.
    if (auto* b = btn.get())
        Engine::EventDelegate::Add(b->onClick,
                                   Engine::EventDelegate::Bind(this, "OnClick_Language", &LanguageSelector::OnClick_Language));
}

void LanguageSelector::OnClick_Language() {
    if (onClick) onClick(language);
}

}  // namespace Tavix
