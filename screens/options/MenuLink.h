#pragma once
#include <string>

// Opens an address that the language pack holds under a key (contact, more games, privacy
// policy). The texts are deployment settings, but the pack is a file beside the program, so only
// https addresses are handed to the engine's launcher (which never uses a shell).
struct MenuLink final {
    MenuLink() = delete;

    // False, with a warning, when the key's text is not an https address or could not be opened.
    static bool Open(const std::string& l10nKey);
    static bool IsAllowed(const std::string& url);
};
