#pragma once
#include "engine/core/Object.h"
#include "screens/base/PanelBase.h"

namespace Engine {
class UIButton;
}
class BookList;

// "book": the collection book of every crate level made, with how many of each.
class PanelBook : public PanelBase {
public:
    // --- authored ---
    Engine::Ref<Engine::UIButton> btnClose;
    Engine::Ref<BookList> scrollView;

    void OnAwake() override {}
    void OnStart() override;
};
