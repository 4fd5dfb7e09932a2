#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavix {

// Facts about the device and the installed application, and small actions on the platform.
struct DeviceUtil final {
    DeviceUtil() = delete;

    // The countries where ad consent must be asked.
    static const std::array<std::string_view, 133> gdprCountryCodes;

    // Separators of stack-trace lines.
    static constexpr std::array<std::string_view, 1> StringDelimiters{"\n"};
    // Frame patterns; groups: 1 class, 2 method, then 3 file and 4 line where present.
    static constexpr std::string_view FrameArgsRegex = R"(\s?\(.*\))";
    static constexpr std::string_view FrameRegexWithoutFileInfo = R"(([^\s]+)\.([^\s\.]+)\s?\(.*\))";
    static constexpr std::string_view FrameRegexWithFileInfo =
        R"(([^\s]+)\.([^\s\.]+)\s?\(.*\) .*[/|\\](.+):(\d+))";
    static constexpr std::string_view UnknownFilenameString = "<filename unknown>";

    // One stack-trace frame under the keys "class", "method", "file" and "line".
    using StackFrame = std::map<std::string, std::string>;

    // What the platform hands out for its activity, package manager and application context.
    // On a desktop all three stand for the running application.
    struct BridgeObject {
        std::string packageName;
    };
    using BridgeRef = std::shared_ptr<BridgeObject>;

    static bool CanUseInternet();
    static std::string GetDeviceType();

    static BridgeRef GetCurrentActivity();
    static BridgeRef GetPackageManager(const BridgeRef& activity = nullptr);
    static BridgeRef GetApplicationContext(const BridgeRef& activity = nullptr);
    static std::string GetPackageName(const BridgeRef& activity = nullptr);
    static std::string GetApplicationID();
    static std::string GetApplicationName();
    static std::string GetApplicationVersion();
    static bool IsInstalled(const std::string& bundleID);
    static void SetClipboard(const std::string& content);

    static std::string GetCountryCode(bool recheck = false);
    static std::string GetLanguageCode(bool recheck = false);
    static std::string GetCurrencyCode(bool recheck = false);
    static void SetCurrencyCode(const std::string& currencyCode);
    static std::string GetTimeZoneId(bool recheck = false);
    // A locale's language text ("zh_TW", "pt_BR") as a language code: lower case, "-" for "_",
    // Chinese variants folded to "zh-cn" and "zh-tw".
    static std::string NormalizeLanguageCode(const std::string& languageText);

    static bool IsChina();
    static bool IsGDPRCountry();

    static std::string GetMarketURL(const std::string& bundleID);
    static std::string GetMarketReviewURL(const std::string& bundleID);
    static void OpenMarket(const std::string& bundleID);
    static void OpenMarket();
    static void OpenMarketForReview(const std::string& appId = {});

    // Frames of a stack trace, and their condensed text form "<file, Lline> class:: method\n".
    static std::optional<StackFrame> ParseFrameString(std::string_view regex, const std::string& frame);
    static std::vector<StackFrame> ParseStackTrace(const std::string& stackTrace);
    static std::string ParseStackTraceToString(const std::string& stackTrace);

    // Install ids, kept in the preference store without check values: the per-install id under
    // "_TX_" (made once), the advertising id under "_ADID_" (fetched once; the per-install id
    // stands in when the platform has none or tracking is limited).
    static std::string GetUniqueIdentifier();
    static std::string GetAdvertisingIdentifier();
    static void RequestAdvertisingIdentifier(std::function<void(const std::string&)> callback);

private:
    static void ReadLocale();

    static inline std::string countryCode;
    static inline std::string languageCode;
    static inline std::string currencyCode;
    static inline std::string timeZoneId;
};

}  // namespace Tavix
