#pragma once
#include "engine/widgets/UILabel.h"

namespace Tavix {

// A label that behaves exactly as the toolkit's label; style records are not applied.
class UIStylizedLabel : public Engine::UILabel {
public:
    void CheckStyle() {}
};

}  // namespace Tavix
