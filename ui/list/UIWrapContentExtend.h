#pragma once
#include "engine/widgets/UIWrapContent.h"

namespace Tavix {

// The wrap content the recycled list relies on: its first-layout flag is readable, and every
// wrapping step leaves the scroll view keeping its content within the panel.
class UIWrapContentExtend : public Engine::UIWrapContent {
public:
    bool firstTime() const { return UIWrapContent::firstTime(); }
    void WrapContent() override;
    // Takes the current children again (after items were destroyed, so none is left behind).
    void RefreshChildren();
};

}  // namespace Tavix
