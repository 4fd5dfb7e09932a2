#pragma once
#include <optional>
#include <string>

#include "engine/widgets/UISprite.h"
#include "ui/binding/DataSetter.h"

namespace Tavix {

// Shows a value as a sprite name: the value itself, or put through a format (numeric formats
// such as "icon_{0:00}" apply to values read as integers).
class BindUISprite : public DataSetter<std::string> {
public:
    Engine::Ref<Engine::UISprite> uiSprite;
    bool isNumeric = true;
    std::string format;
    bool pixelPerfect = false;

    std::string spriteName;

    // The sprite name for a value; nullopt when a numeric format gets a value that is not an
    // integer, or the format is malformed.
    std::optional<std::string> GetSpriteName(const std::string& id, const std::string& fmt) const;
    std::optional<std::string> GetSpriteName(int id, const std::string& fmt) const;

protected:
    void OnValueChanged(std::string newValue) override;
};

}  // namespace Tavix
