#pragma once
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/widgets/UILabel.h"

namespace Engine {
class UIFont;
}

namespace Tavix {

// A named set of label settings.
struct UILabelStyle {
    enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
    enum class Modifier { None = 0, ToUppercase = 1, ToLowercase = 2, Custom = 255 };

    std::string name;
    std::shared_ptr<Engine::UIFont> font;
    Engine::Ref<Engine::GameObject> fontObject;
    int fontSize = 16;
    FontStyle fontStyle = FontStyle::Normal;
    Engine::Color fontColor = Engine::Color::black();
    Engine::UILabel::Alignment alignment = Engine::UILabel::Alignment::Automatic;
    bool useFloatSpacing = false;
    int spacingX = 0;
    int spacingY = 0;
    float floatSpacingX = 0.0f;
    float floatSpacingY = 0.0f;
    bool useGradient = false;
    Engine::Color gradientTop = Engine::Color::white();
    Engine::Color gradientBottom{0.7f, 0.7f, 0.7f, 1.0f};
    Engine::UILabel::Effect effectStyle = Engine::UILabel::Effect::None;
    Engine::Color effectColor = Engine::Color::black();
    Engine::Vector2 effectDistance{1, 1};
    Modifier modifier = Modifier::None;
    Engine::UILabel::Overflow overflow = Engine::UILabel::Overflow::ShrinkContent;
    bool overflowEllipsis = false;
    int overflowWidth = 0;
    int overflowHeight = 0;
};

}  // namespace Tavix
