/*
 * Checks when the drag guide shows and where it stands: it shows while a piece is in hand or item
 * mode is on, and the tests call UpdateGuide after each change of the model to bring it up to
 * date. With a piece it takes that piece's x; without one it waits at posOutside.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/units/PieceFixture.h"
#include "game/units/UnitDragGuide.h"

namespace {

class DragGuide : public PieceFixture {
protected:
    void SetUp() override {
        PieceFixture::SetUp();
        Engine::GameObject* go = Engine::GameObject::Create("Guide", canvas);
        guide = go->AddComponent<UnitDragGuide>();
        Engine::GameObject* v = Engine::GameObject::Create("V", go->transform());
        // Set before Init, which takes the height 3 from here for posOutside.
        v->transform()->localPosition({0, 3, 0});
        guide->guideV = Engine::Ref<Engine::Transform>(v->transform());
        guide->Init(&model);
    }
    Engine::Vector3 At() const { return guide->guideV->localPosition(); }
    UnitDragGuide* guide = nullptr;
};

TEST_F(DragGuide, ShownOnlyForAPieceInHandOrInItemMode) {
    EXPECT_FALSE(guide->gameObject()->activeSelf());
    EXPECT_EQ(guide->posOutside, Engine::Vector3(-100, 3, 0)) << "parked at the guide's own height";

    guide->UpdateGuide();
    EXPECT_FALSE(guide->visible) << "no piece in hand, no item mode";

    model.EnterItemMode(ProductItemType::bomb);
    guide->UpdateGuide();
    EXPECT_TRUE(guide->visible);
    EXPECT_TRUE(guide->gameObject()->activeSelf());
    EXPECT_EQ(At(), guide->posOutside) << "item mode with nothing to follow";
    model.ExitItemMode(false, false);

    UnitBase* piece = Spawn(UnitType::Block, 2, 3, 0);
    model.currUnit = Engine::Ref<UnitBase>(piece);
    // Moved off its cell, still column 3 in the grid, so 3.4 shows that the guide follows the
    // position and not the cell.
    piece->transform()->localPosition({3.4f, 6, 0});
    guide->UpdateGuide();
    EXPECT_TRUE(guide->visible);
    EXPECT_EQ(At(), Engine::Vector3(3.4f, 3, 0)) << "follows the piece's x at its own height";

    model.currUnit.reset();
    guide->UpdateGuide();
    EXPECT_FALSE(guide->visible);
    EXPECT_FALSE(guide->gameObject()->activeSelf());
}

}  // namespace
