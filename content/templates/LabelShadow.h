#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class TextRenderer;
}

// A dark copy of a label drawn just under it, so light text stays legible on light crates. It
// follows the label's text and size each frame.
class LabelShadow : public Engine::Component {
public:
    Engine::Ref<Engine::TextRenderer> source;

    void LateUpdate() override;
};
