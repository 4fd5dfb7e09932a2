/*
 * Looks up an address by key and passes it to the launcher only if its form is accepted.
 */
#include "screens/options/MenuLink.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/device/UrlLauncher.h"
#include "ui/localisation/Localization2.h"

bool MenuLink::IsAllowed(const std::string& url) {
    static constexpr std::string_view kScheme = "https://";
    // Refuses the bare scheme and keeps the loop below within the text.
    if (url.size() <= kScheme.size()) return false;
    for (size_t i = 0; i < kScheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
    // Control characters and spaces never belong in an address the launcher passes on.
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up would be negative without the cast and be
        // refused as control characters.
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

bool MenuLink::Open(const std::string& l10nKey) {
    std::string url = Tavix::Localization2::Get(l10nKey);
    if (!IsAllowed(url)) {
        Engine::Log::Warning("[MenuLink] Open:: '" + l10nKey + "' is not an https address: not opened");
        return false;
    }
    return Engine::UrlLauncher::Open(url);
}
