#include "engine/device/Locale.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace Engine {
namespace {

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string Trim(const std::string& s) {
    auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

// The part of a zoneinfo path after ".../zoneinfo/"; the text unchanged when there is none.
std::string AfterZoneinfo(const std::string& path) {
    const std::string marker = "zoneinfo/";
    auto at = path.rfind(marker);
    if (at == std::string::npos) return path;
    std::string zone = path.substr(at + marker.size());
    // Debian also ships the zones under posix/ and right/ copies.
    for (const char* sub : {"posix/", "right/"})
        if (zone.rfind(sub, 0) == 0) zone = zone.substr(std::char_traits<char>::length(sub));
    return zone;
}

}  // namespace

LocaleInfo Locale::Parse(const std::string& name) {
    std::string n = name;
    if (auto at = n.find('@'); at != std::string::npos) n.resize(at);
    if (auto dot = n.find('.'); dot != std::string::npos) n.resize(dot);
    if (n.empty() || n == "C" || n == "POSIX") return {"en", ""};
    LocaleInfo info;
    auto sep = n.find_first_of("_-");
    info.language = Lower(n.substr(0, sep));
    if (sep != std::string::npos) info.country = Upper(n.substr(sep + 1));
    return info;
}

LocaleInfo Locale::Current() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) return Parse(v);
    }
    return Parse("");
}

std::string Locale::ZoneFromTz(const std::string& tz) {
    std::string t = tz;
    if (!t.empty() && t[0] == ':') t.erase(0, 1);
    return AfterZoneinfo(t);
}

std::string Locale::TimeZoneId() {
    if (const char* tz = std::getenv("TZ"); tz && *tz) return ZoneFromTz(tz);
    {
        std::ifstream in("/etc/timezone");
        std::string line;
        if (in && std::getline(in, line) && !Trim(line).empty()) return Trim(line);
    }
    std::error_code ec;
    auto target = std::filesystem::read_symlink("/etc/localtime", ec);
    if (!ec) {
        std::string zone = AfterZoneinfo(target.string());
        if (zone != target.string()) return zone;
    }
    return "";
}

}  // namespace Engine
