#include "ui/binding/BindUISprite.h"

#include <exception>

#include "core/text/CompositeFormat.h"
#include "core/text/Culture.h"
#include "engine/core/Log.h"
#include "ui/localisation/Localization2.h"
#include "ui/widgets/WidgetExtension.h"

namespace Tavix {

std::optional<std::string> BindUISprite::GetSpriteName(const std::string& id, const std::string& fmt) const {
    if (fmt.empty()) return id;
    std::string f = fmt[0] == '@' ? Localization2::Get(fmt) : fmt;
    try {
        if (isNumeric) {
            int n = 0;
            if (!Culture::TryParseInt(id, n)) {
                Engine::Log::Warning("[TAVIX::BindUISprite] GetSpriteName:: not an integer, id=" + id);
                return std::nullopt;
            }
            FormatArg arg(n);
            return CompositeFormat::Format(f, std::span<const FormatArg>(&arg, 1));
        }
        FormatArg arg(id);
        return CompositeFormat::Format(f, std::span<const FormatArg>(&arg, 1));
    } catch (const std::exception& e) {
        Engine::Log::Warning("[TAVIX::BindUISprite] GetSpriteName:: bad format '" + f + "': " + e.what());
        return std::nullopt;
    }
}

std::optional<std::string> BindUISprite::GetSpriteName(int id, const std::string& fmt) const {
    return GetSpriteName(Culture::FormatInt(id), fmt);
}

void BindUISprite::OnValueChanged(std::string newValue) {
    auto name = GetSpriteName(newValue, format);
    if (!name || *name == spriteName) return;
    spriteName = *name;
    WidgetExtension::ChangeSprite(uiSprite.get(), spriteName, pixelPerfect);
}

}  // namespace Tavix
