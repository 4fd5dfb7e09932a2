/*
 * Answers questions about the device, the app and its locale, opens store pages, and parses stack
 * traces into frames. Country, language and time zone are cached in static fields that ReadLocale
 * fills together; the getters read again when asked to or while their own field is empty. The
 * currency is separate and holds what SetCurrencyCode stored. For stack traces, ParseStackTrace
 * picks one pattern from the first line and ParseFrameString applies it to each line.
 */
#include "runtime/device/DeviceUtil.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

// g++ 12 reports a false "maybe uninitialized" inside the standard regex compiler at -O1.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop

#include "engine/core/Log.h"
#include "engine/device/AppInfo.h"
#include "engine/device/Clipboard.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/Locale.h"
#include "engine/device/Network.h"
#include "engine/device/UrlLauncher.h"
#include "runtime/device/StackFrameMatcher.h"

namespace Tavix {

// Codes are compared as exact text, so entries must be upper case. The array size must match the
// number of entries: a larger one leaves empty entries at the end, which would match an empty
// country code.
const std::array<std::string_view, 133> DeviceUtil::gdprCountryCodes = {
    "AD", "AI", "AL", "AN", "AO", "AT", "AW", "AZ", "BA", "BE", "BF", "BG", "BI", "BJ", "BL", "BM", "BQ",
    "BW", "CD", "CF", "CG", "CH", "CI", "CM", "CV", "CW", "CY", "CZ", "DE", "DJ", "DK", "DZ", "EE", "ER",
    "ES", "ET", "FI", "FK", "FO", "FR", "GA", "GB", "GE", "GF", "GG", "GH", "GI", "GL", "GM", "GN", "GP",
    "GR", "GS", "GW", "GY", "HR", "HT", "HU", "IE", "IM", "IO", "IS", "IT", "JE", "KE", "KM", "KY", "LI",
    "LR", "LS", "LT", "LU", "LV", "MA", "MC", "MD", "ME", "MF", "MG", "MK", "ML", "MQ", "MR", "MS", "MT",
    "MU", "MW", "MZ", "NA", "NC", "NE", "NG", "NL", "NO", "PF", "PL", "PM", "PN", "PT", "RE", "RO", "RS",
    "RW", "SB", "SC", "SE", "SH", "SI", "SJ", "SK", "SL", "SM", "SN", "SO", "SR", "ST", "SX", "SZ", "TC",
    "TD", "TF", "TG", "TL", "TN", "TZ", "UG", "VA", "VG", "WF", "YT", "ZM", "ZR", "ZW"};

namespace {

std::string Lower(std::string s) {
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes above 0x7F can be in a plain char.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Percent-encodes everything but the unreserved characters, so the id stays one query value.
std::string EscapeUrl(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // Escaping works byte by byte: a space (0x20) becomes "%20", and a multi-byte UTF-8
            // character becomes one escape for each byte.
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

// Compiled frame patterns by their text, for patterns other than the two built-in ones.
const std::regex& Compiled(std::string_view pattern) {
    static std::unordered_map<std::string, std::regex> cache;
    std::string key(pattern);
    auto it = cache.find(key);
    // A pattern that does not compile throws before anything is stored, and ParseFrameString
    // catches that. The returned reference stays valid as the cache grows, since an unordered_map
    // does not move its elements.
    if (it == cache.end()) it = cache.emplace(key, std::regex(key, std::regex::ECMAScript)).first;
    return it->second;
}

// The standard matcher recurses per character; with a pattern of the caller's own, a line longer than
// this is not a frame and could exhaust the stack.
constexpr std::size_t kMaxFrameLine = 4096;

// The built-in patterns go through the one-pass matcher, which gives the same groups.
std::optional<bool> BuiltInPattern(std::string_view pattern) {
    // True means the pattern with file info, false the one without; nullopt sends the caller to
    // the standard regex.
    if (pattern == DeviceUtil::FrameRegexWithFileInfo) return true;
    if (pattern == DeviceUtil::FrameRegexWithoutFileInfo) return false;
    return std::nullopt;
}

bool MatchesOnce(std::string_view pattern, const std::string& line) {
    // The pattern must be one of the two built-in ones, because the optional is dereferenced
    // without a check.
    const StackFrameMatcher matcher(line, *BuiltInPattern(pattern));
    auto first = matcher.Search();
    // The line has to hold exactly one frame: a second search, starting where the first match
    // ended, must find nothing.
    return first && !matcher.Search(first->end);
}

}  // namespace

bool DeviceUtil::CanUseInternet() { return Engine::Network::IsReachable(); }

std::string DeviceUtil::GetDeviceType() {
    // The codes are written out rather than taken from the enum, so reordering PlatformKind does
    // not change them. Other leaves the switch and gets "99".
    switch (Engine::DeviceInfo::Platform()) {
        case Engine::PlatformKind::Editor: return "0";
        case Engine::PlatformKind::IOS: return "1";
        case Engine::PlatformKind::Android: return "2";
        case Engine::PlatformKind::Windows: return "4";
        case Engine::PlatformKind::MacOS: return "6";
        case Engine::PlatformKind::Linux: return "8";
        case Engine::PlatformKind::Other: break;
    }
    return "99";
}

DeviceUtil::BridgeRef DeviceUtil::GetCurrentActivity() {
    return std::make_shared<BridgeObject>(BridgeObject{Engine::AppInfo::Id()});
}

DeviceUtil::BridgeRef DeviceUtil::GetPackageManager(const BridgeRef& activity) {
    // A given activity is copied into a new object, so the result is independent of the argument;
    // a null one falls back to the current activity.
    return activity ? std::make_shared<BridgeObject>(*activity) : GetCurrentActivity();
}

DeviceUtil::BridgeRef DeviceUtil::GetApplicationContext(const BridgeRef& activity) {
    return activity ? std::make_shared<BridgeObject>(*activity) : GetCurrentActivity();
}

// The activity argument does not change the answer: the name always comes from the current one.
std::string DeviceUtil::GetPackageName(const BridgeRef& /*activity*/) {
    return GetApplicationContext(GetCurrentActivity())->packageName;
}

std::string DeviceUtil::GetApplicationID() { return GetPackageName(nullptr); }
std::string DeviceUtil::GetApplicationName() { return Engine::AppInfo::Label(); }
std::string DeviceUtil::GetApplicationVersion() { return Engine::AppInfo::Version(); }

bool DeviceUtil::IsInstalled(const std::string& bundleID) {
    try {
        // A failed lookup counts as not installed, so callers need no handling for standard
        // exceptions.
        return Engine::AppInfo::IsInstalled(bundleID);
    } catch (const std::exception&) {
        return false;
    }
}

void DeviceUtil::SetClipboard(const std::string& content) { Engine::Clipboard::SetText(content); }

std::string DeviceUtil::NormalizeLanguageCode(const std::string& languageText) {
    // Case and separators are unified first because the tables below hold only lower-case codes
    // with hyphens. "zh_Hant_TW" becomes "zh-hant-tw" and then "zh-tw"; "en_US" matches no table
    // and is returned as "en-us". A bare "zh" is taken as Simplified.
    std::string code = Lower(languageText);
    std::replace(code.begin(), code.end(), '_', '-');
    static const std::array<std::string_view, 8> kSimplified = {
        "zh-rcn", "zh-hans", "zh-hans-cn", "zh-hans-hk", "zh-hans-mo", "zh-hans-sg", "zh-cn", "zh-sg"};
    static const std::array<std::string_view, 8> kTraditional = {
        "zh-ttw", "zh-hant", "zh-hant-hk", "zh-hant-tw", "zh-hant-mo", "zh-hk", "zh-tw", "zh-mo"};
    if (code == "zh" || std::find(kSimplified.begin(), kSimplified.end(), code) != kSimplified.end())
        return "zh-cn";
    if (std::find(kTraditional.begin(), kTraditional.end(), code) != kTraditional.end()) return "zh-tw";
    return code;
}

void DeviceUtil::ReadLocale() {
    Engine::LocaleInfo locale = Engine::Locale::Current();
    countryCode = locale.country;
    // Chinese needs its region to tell Simplified from Traditional; other languages go by the
    // language alone.
    std::string text = locale.language;
    // With region TW the text is "zh_TW", which normalises to "zh-tw"; with no region it stays
    // "zh" and becomes "zh-cn".
    if (text == "zh" && !locale.country.empty()) text += "_" + locale.country;
    languageCode = NormalizeLanguageCode(text);
    try {
        timeZoneId = Engine::Locale::TimeZoneId();
    } catch (const std::exception&) {
        // An empty id also marks the value as not read, so the next GetTimeZoneId call tries
        // again.
        timeZoneId = "";
    }
}

std::string DeviceUtil::GetCountryCode(bool recheck) {
    // Rereading refreshes language and time zone too, not just the country. If the platform
    // reports no country, the field stays empty and each call reads the locale again.
    if (recheck || countryCode.empty()) ReadLocale();
    return countryCode;
}

std::string DeviceUtil::GetLanguageCode(bool recheck) {
    if (recheck || languageCode.empty()) ReadLocale();
    return languageCode;
}

std::string DeviceUtil::GetTimeZoneId(bool recheck) {
    if (recheck || timeZoneId.empty()) ReadLocale();
    return timeZoneId;
}

// The recheck argument has no effect: ReadLocale does not touch the currency.
std::string DeviceUtil::GetCurrencyCode(bool /*recheck*/) { return currencyCode; }

void DeviceUtil::SetCurrencyCode(const std::string& code) { currencyCode = code; }

bool DeviceUtil::IsChina() {
    std::string c = GetCountryCode(false);
    // Both the two-letter and the three-letter country code are accepted.
    return c == "CN" || c == "CHN";
}

bool DeviceUtil::IsGDPRCountry() {
    std::string c = GetCountryCode(false);
    return std::find(gdprCountryCodes.begin(), gdprCountryCodes.end(), c) != gdprCountryCodes.end();
}

std::string DeviceUtil::GetMarketURL(const std::string& bundleID) {
    return "market://details?id=" + EscapeUrl(bundleID);
}

std::string DeviceUtil::GetMarketReviewURL(const std::string& bundleID) { return GetMarketURL(bundleID); }

void DeviceUtil::OpenMarket(const std::string& bundleID) { Engine::UrlLauncher::Open(GetMarketURL(bundleID)); }

void DeviceUtil::OpenMarket() { OpenMarket(GetPackageName()); }

void DeviceUtil::OpenMarketForReview(const std::string& appId) {
    // An empty id stands for the running app, whose package name is used instead.
    Engine::UrlLauncher::Open(GetMarketReviewURL(appId.empty() ? GetPackageName() : appId));
}

std::optional<DeviceUtil::StackFrame> DeviceUtil::ParseFrameString(std::string_view regex,
                                                                   const std::string& frame) {
    std::string klass, method, file, line;
    // Both branches fill the same four texts, and the checks after them then apply to either. A
    // built-in pattern uses the one-pass matcher, any other text the standard regex.
    if (auto withFileInfo = BuiltInPattern(regex)) {
        auto m = StackFrameMatcher(frame, *withFileInfo).Search();
        if (!m) return std::nullopt;
        klass = std::move(m->klass);
        method = std::move(m->method);
        // `klass` must already be set here, as it stands in for a missing file name; a missing
        // line number becomes "0".
        file = m->file ? std::move(*m->file) : klass;
        line = m->line ? std::move(*m->line) : "0";
    } else {
        std::smatch m;
        if (frame.size() > kMaxFrameLine) return std::nullopt;
        try {
            // Compiling and searching can both throw regex_error, for a bad pattern or for a
            // search that grows too complex; either way the line counts as no frame.
            if (!std::regex_search(frame, m, Compiled(regex))) return std::nullopt;
        } catch (const std::regex_error&) {
            return std::nullopt;
        }
        // The match list counts the whole match as entry 0, so 3 entries mean two groups. Class
        // and method are required; file and line are optional groups 3 and 4.
        if (m.size() < 3 || !m[1].matched || !m[2].matched) return std::nullopt;
        klass = m[1].str();
        method = m[2].str();
        file = m.size() > 3 && m[3].matched ? m[3].str() : klass;
        line = m.size() > 4 && m[4].matched ? m[4].str() : "0";
    }
    // The placeholder for an unknown file gets the same fallback as a missing one. The line number
    // is reset with it, since it would not belong to the class name now shown as the file.
    if (file == UnknownFilenameString) {
        file = klass;
        line = "0";
    }
    return StackFrame{{"class", klass}, {"method", method}, {"file", file}, {"line", line}};
}

std::vector<DeviceUtil::StackFrame> DeviceUtil::ParseStackTrace(const std::string& stackTrace) {
    std::vector<std::string> lines;
    // Only the first delimiter in the list splits the text.
    const std::string delimiter(StringDelimiters[0]);
    for (std::size_t start = 0;;) {
        std::size_t at = stackTrace.find(delimiter, start);
        // The last piece is added even when it is empty, so `lines` has at least one entry and
        // front() below is valid for an empty trace.
        lines.push_back(stackTrace.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + delimiter.size();
    }
    std::string_view pattern;
    // The first line decides the pattern for the whole trace, and the pattern with file info is
    // tried first. If neither matches that line exactly once, the result is empty whatever the
    // later lines hold.
    if (MatchesOnce(FrameRegexWithFileInfo, lines.front()))
        pattern = FrameRegexWithFileInfo;
    else if (MatchesOnce(FrameRegexWithoutFileInfo, lines.front()))
        pattern = FrameRegexWithoutFileInfo;
    else
        return {};
    std::vector<StackFrame> frames;
    for (const auto& line : lines)
        if (auto f = ParseFrameString(pattern, line)) frames.push_back(std::move(*f));
    return frames;
}

std::string DeviceUtil::ParseStackTraceToString(const std::string& stackTrace) {
    std::string out;
    for (auto& f : ParseStackTrace(stackTrace))
        out += "<" + f["file"] + ", L" + f["line"] + "> " + f["class"] + ":: " + f["method"] + "\n";
    return out;
}

}  // namespace Tavix
