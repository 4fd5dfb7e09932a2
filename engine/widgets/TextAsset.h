#pragma once
#include <string>

#include "engine/core/Resources.h"

namespace Engine {

// A text resource (the language pack is one, registered as "Localization").
class TextAsset : public Asset {
public:
    TextAsset() = default;
    explicit TextAsset(std::string t) : text(std::move(t)) {}
    std::string text;
};

}  // namespace Engine
