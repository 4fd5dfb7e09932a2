#pragma once
#include <memory>
#include <string>
#include <vector>

#include "runtime/singletons/SingletonSO.h"
#include "ui/localisation/LanguageSetting.h"

namespace Engine {
class UIFont;
}

namespace Tavix {

// The playable languages and the player's choice. Applying a language points the three shared
// UI fonts at that language's faces and selects its column of the language pack, which tells
// every localised widget to show its text again.
class LanguageSettings : public SingletonSO<LanguageSettings> {
public:
    static constexpr const char* PF_KEY_LANGUAGE = "_LANGUAGE";

    // Shared reference fonts every label draws through (authored as resource paths).
    std::shared_ptr<Engine::UIFont> fontHeader;
    std::shared_ptr<Engine::UIFont> fontNormal;
    std::shared_ptr<Engine::UIFont> fontNumber;
    // The first entry is the fallback language.
    std::vector<LanguageSetting> settings;

    void Apply(const Engine::SettingsReader& values) override;

    // Applies the stored language, or stores and applies the device's when none is stored.
    void Init();
    // The stored code; empty when none is stored or its check value fails.
    std::string GetLanguageCode() const;
    // Nothing when the code is the stored one; otherwise stores it and applies it.
    void SetLanguageCode(const std::string& language);
    // Switches the shared fonts and the pack's language (first entry / first column as fallbacks).
    void Apply(const std::string& language);
    std::vector<std::string> GetLanguageCodes() const;
    // The first entry of exactly that code, or null.
    const LanguageSetting* operator[](const std::string& language) const;

    // The font registered under a resource path; a path with none gets a new font, registered
    // there, that draws the face named by the path's last part (or `face` when given).
    static std::shared_ptr<Engine::UIFont> ResolveFont(const std::string& path, const std::string& face = {});
};

}  // namespace Tavix
