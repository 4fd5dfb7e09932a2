#include "engine/device/DeviceInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <string>

namespace Engine {
namespace {

std::string Trim(std::string s) {
    const char* blanks = " \t\r\n";
    auto first = s.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    auto last = s.find_last_not_of(blanks);
    return s.substr(first, last - first + 1);
}

std::string ReadLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    if (in) std::getline(in, line);
    return Trim(line);
}

// Firmware fills unset DMI fields with placeholders; those say nothing about the model.
bool IsPlaceholder(const std::string& s) {
    static const std::array<const char*, 5> kPlaceholders = {
        "To Be Filled By O.E.M.", "To be filled by O.E.M.", "System Product Name", "Default string",
        "Not Specified"};
    if (s.empty()) return true;
    for (const char* p : kPlaceholders)
        if (s == p) return true;
    return false;
}

}  // namespace

std::string DeviceInfo::Model() {
    std::string product = ReadLine("/sys/class/dmi/id/product_name");
    std::string vendor = ReadLine("/sys/class/dmi/id/sys_vendor");
    if (!IsPlaceholder(product)) {
        if (!IsPlaceholder(vendor)) return product + " (" + vendor + ")";
        return product;
    }
    utsname u{};
    if (uname(&u) == 0) return u.machine;
    return "unknown";
}

std::string DeviceInfo::Name() {
    std::array<char, 256> buf{};
    if (gethostname(buf.data(), buf.size() - 1) != 0 || buf[0] == '\0') return "localhost";
    return buf.data();
}

PlatformKind DeviceInfo::Platform() {
#if defined(__ANDROID__)
    return PlatformKind::Android;
#elif defined(__APPLE__)
    return PlatformKind::MacOS;
#elif defined(_WIN32)
    return PlatformKind::Windows;
#elif defined(__linux__)
    return PlatformKind::Linux;
#else
    return PlatformKind::Other;
#endif
}

}  // namespace Engine
