/*
 * Loads the language table and shared fonts, then turns a language code into font replacements and
 * a selected text column. Init reads the stored code and either applies it or goes through
 * SetLanguageCode, which stores before applying. The settings rows must be loaded before Init,
 * because Apply looks the code up in them.
 */
#include "ui/localisation/LanguageSettings.h"

#include <algorithm>

#include "engine/core/Resources.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/UIFont.h"
#include "runtime/device/DeviceUtil.h"
#include "runtime/storage/EncryptedPlayerPrefs.h"
#include "runtime/storage/SettingsRows.h"

namespace Tavix {

std::shared_ptr<Engine::UIFont> LanguageSettings::ResolveFont(const std::string& path, const std::string& face) {
    if (path.empty()) return nullptr;
    if (auto f = Engine::Resources::Load<Engine::UIFont>(path)) return f;
    // A path such as fonts/Title yields the face Title; a path without a slash is used whole.
    // Registering the new font lets later lookups of that path share it.
    std::string name = face;
    if (name.empty()) {
        size_t slash = path.find_last_of('/');
        name = slash == std::string::npos ? path : path.substr(slash + 1);
    }
    auto f = std::make_shared<Engine::UIFont>(name);
    Engine::Resources::Register(path, f);
    return f;
}

void LanguageSettings::Apply(const Engine::SettingsReader& values) {
    // Shared fonts draw the default face until a language points them elsewhere.
    std::string path;
    // A key that is absent leaves the current font in place.
    if (values.Get("fontHeader", path)) fontHeader = ResolveFont(path, "DejaVuSans");
    if (values.Get("fontNormal", path)) fontNormal = ResolveFont(path, "DejaVuSans");
    if (values.Get("fontNumber", path)) fontNumber = ResolveFont(path, "DejaVuSans");
    SettingsRows::Read(values, "settings", settings, [](const Engine::SettingsReader& r, LanguageSetting& s) {
        r.Get("language", s.language);
        r.Get("fontHeader", s.fontHeader);
        r.Get("fontNormal", s.fontNormal);
        r.Get("fontNumber", s.fontNumber);
    });
}

void LanguageSettings::Init() {
    std::string stored = GetLanguageCode();
    if (stored.empty())
        SetLanguageCode(DeviceUtil::GetLanguageCode(false));
    else
        Apply(stored);
}

std::string LanguageSettings::GetLanguageCode() const { return EncryptedPlayerPrefs::GetString(PF_KEY_LANGUAGE, ""); }

void LanguageSettings::SetLanguageCode(const std::string& language) {
    // Compares with the stored code, not the language on display, so repeating a choice neither
    // writes nor redraws.
    if (language == GetLanguageCode()) return;
    EncryptedPlayerPrefs::SetString(PF_KEY_LANGUAGE, language);
    Apply(language);
}

void LanguageSettings::Apply(const std::string& language) {
    const LanguageSetting* entry = (*this)[language];
    // A code without a row falls back to the first one: with rows en and de, asking for fr shows
    // en, while the stored code remains fr.
    if (!entry && !settings.empty()) entry = &settings.front();
    if (entry) {
        auto swap = [](const std::shared_ptr<Engine::UIFont>& shared, const std::string& path) {
            if (!shared || path.empty()) return;
            // A font must not become its own replacement, so a path that resolves to the shared
            // font is skipped.
            if (auto face = ResolveFont(path); face && face != shared) shared->replacement = face;
        };
        swap(fontHeader, entry->fontHeader);
        swap(fontNormal, entry->fontNormal);
        swap(fontNumber, entry->fontNumber);
    }
    const auto& known = Engine::Localization::knownLanguages();
    if (known.empty()) return;
    // The row's code may have no column in the language pack, and with no rows it is empty; a code
    // not found among the columns gives way to the first column.
    std::string code = entry ? entry->language : std::string();
    if (std::find(known.begin(), known.end(), code) == known.end()) code = known.front();
    Engine::Localization::language(code);
}

std::vector<std::string> LanguageSettings::GetLanguageCodes() const {
    std::vector<std::string> out;
    out.reserve(settings.size());
    for (const auto& s : settings) out.push_back(s.language);
    return out;
}

// The pointer refers into settings, so do not keep it across a reload of the rows.
const LanguageSetting* LanguageSettings::operator[](const std::string& language) const {
    for (const auto& s : settings)
        if (s.language == language) return &s;
    return nullptr;
}

}  // namespace Tavix
