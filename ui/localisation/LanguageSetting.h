#pragma once
#include <string>

namespace Tavix {

// One playable language: its code (also the name of its column in the language pack) and the
// resource paths of the three faces the shared UI fonts draw with in that language.
struct LanguageSetting {
    std::string language;
    std::string fontHeader;
    std::string fontNormal;
    std::string fontNumber;
};

}  // namespace Tavix
