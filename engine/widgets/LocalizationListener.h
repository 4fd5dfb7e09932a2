#pragma once

namespace Engine {

// Components that show localised text implement this; they are told when the language changes
// (inactive ones too, so they show the new language when they are next enabled).
class LocalizationListener {
public:
    virtual ~LocalizationListener() = default;
    virtual void OnLocalize() = 0;
};

}  // namespace Engine
