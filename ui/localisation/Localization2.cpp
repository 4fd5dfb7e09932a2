/*
 * Turns a composed text into a display text in nested steps: Get cuts it into lines at "|||",
 * GetTextMulti cuts a line at "|" into a format and its arguments, and GetTextSingle looks up
 * those that start with "@". Composing keeps no state here; the look-ups go to
 * Engine::Localization, which reads the pack through the loader that SetLoadFunction installs.
 */
#include "ui/localisation/Localization2.h"

#include <vector>

#include "core/text/CompositeFormat.h"
#include "core/errors/Exceptions.h"
#include "engine/widgets/Localization.h"
#include "runtime/files/StreamingAssetUtil.h"

namespace Tavix {
namespace {

// Splits at every separator; empty parts are kept.
std::vector<std::string> Split(const std::string& text, const std::string& sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(sep, start);
        if (at == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        // Resumes behind the whole separator, so "a||b" cut at "|" gives "a", "" and "b".
        start = at + sep.size();
    }
}

constexpr size_t kMaxArguments = 8;

}  // namespace

void Localization2::Apply(const Engine::SettingsReader& values) {
    values.Get("languagePackFilepath", languagePackFilepath);
    values.Get("sheedId", sheedId);
    values.Get("workSheetName", workSheetName);
    values.Get("sheetDownloadFilepath", sheetDownloadFilepath);
}

std::string Localization2::Get(const std::string& text) {
    if (text.empty()) return text;
    if (text.find('|') == std::string::npos) return GetTextSingle(text);
    // Tested before any cut at "|", which would tear "|||" apart: "@a|5|||@b" has to become the
    // lines "@a|5" and "@b".
    if (text.find("|||") == std::string::npos) return GetTextMulti(text);
    std::string out;
    bool first = true;
    for (const auto& part : Split(text, "|||")) {
        if (!first) out += '\n';
        first = false;
        out += GetTextMulti(part);
    }
    return out;
}

std::string Localization2::GetTextSingle(const std::string& text) {
    if (text.empty() || text[0] != '@') return text;
    return Engine::Localization::Get(text);
}

std::string Localization2::GetTextMulti(const std::string& text) {
    auto parts = Split(text, "|");
    std::string format = GetTextSingle(parts[0]);
    // The format counts as a part, so nine parts are the most that get filled in; with ten the
    // format is shown with its placeholders.
    if (parts.size() == 1 || parts.size() > kMaxArguments + 1) return format;
    std::vector<FormatArg> args;
    args.reserve(parts.size() - 1);
    for (size_t i = 1; i < parts.size(); ++i) args.emplace_back(GetTextSingle(parts[i]));
    try {
        return CompositeFormat::Format(format, args);
    } catch (const FormatException&) {
        // A pack text that does not match its arguments must not break a refresh: show it as is.
        return format;
    }
}

bool Localization2::SetLoadFunction(bool /*force*/) {
    std::string path = instance()->languagePackFilepath;
    if (path.empty()) return false;
    // The path is captured by value: a later change of the setting takes effect only when
    // SetLoadFunction runs again.
    Engine::Localization::loadFunction([path](const std::string&) -> std::optional<std::string> {
        return StreamingAssetUtil::ReadText(path, false);
    });
    return true;
}

void Localization2::ReloadData() {
    Engine::Localization::localizationHasBeenSet(false);
    SetLoadFunction(false);
}

}  // namespace Tavix
