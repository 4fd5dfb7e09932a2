#pragma once
#include <string>

// The language pack (content/language/Localization.csv), registered as the text resource
// "Localization" that the UI's localisation table reads.
struct LanguagePack final {
    LanguagePack() = delete;
    static constexpr const char* kResourceName = "Localization";

    // The pack's path under the content folder.
    static std::string Path();
    // Reads the pack and registers it; false (logged) when the file cannot be read.
    static bool Register();
};
