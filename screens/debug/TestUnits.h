#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Engine {
class Transform;
class UIButton;
class UILabel;
}  // namespace Engine
class UnitBlock;

// A developer page viewer: a grid of crates showing one page of consecutive levels at a time,
// to check every crate picture and label.
class TestUnits : public Engine::Component {
public:
    Engine::Ref<Engine::UIButton> btnPrevM;
    Engine::Ref<Engine::UIButton> btnPrev;
    Engine::Ref<Engine::UIButton> btnNext;
    Engine::Ref<Engine::UIButton> btnNextM;
    Engine::Ref<Engine::UILabel> lblPage;
    Engine::Ref<Engine::Transform> canvas;
    int mp = 20;
    int cols = 6;
    int rows = 9;
    Engine::Vector3 startPos{0, 0, 0};
    Engine::Vector2 unitSize{0, 0};
    int itemsPerPage = 0;
    int pageIndex = 0;
    std::vector<Engine::Ref<UnitBlock>> units;

    void Start() override;
    void PreparePage();
    void MakePage();
    void OnClick_PrevM();
    void OnClick_Prev();
    void OnClick_Next();
    void OnClick_NextM();

private:
    // Pages forward stop where the last level of a page would no longer fit a level number.
    void MoveTo(long long page);
};
