#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class UIButton;
class UILabel;
}  // namespace Engine

namespace Tavix {

// A language button: a click reports its language code to the callback given to Init.
class LanguageSelector : public Engine::Component {
public:
    Engine::Ref<Engine::UIButton> btn;
    Engine::Ref<Engine::UILabel> lbl;
    std::string language;
    std::function<void(const std::string&)> onClick;

    void Init(std::function<void(const std::string&)> callback);
    const std::string& GetLanguage() const { return language; }
    void OnClick_Language();
};

}  // namespace Tavix
