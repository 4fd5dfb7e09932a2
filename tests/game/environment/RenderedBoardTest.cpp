/*
 * Draws a completely filled board in software and judges the picture as well as the scene's
 * values. SetUp builds the board, steps one frame and reads the pixels once; the test then samples
 * that picture around each crate to see that its label is visible and that its colour stands apart
 * from the level before. Label texts and sprite names are compared with GameData.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/data/GameData.h"
#include "game/environment/FullBoard.h"
#include "game/environment/GoalUnit.h"
#include "game/units/UnitBlock.h"
#include "support/SoftwareBackend.h"

namespace {

constexpr int kW = 540, kH = 960;

struct Mean {
    double r = 0, g = 0, b = 0;
    // Straight-line distance in RGB. A difference of 30 in each channel is about 52 and passes the
    // limit of 45 used below; 25 in each is about 43 and fails.
    double Distance(const Mean& o) const { return std::sqrt((r - o.r) * (r - o.r) + (g - o.g) * (g - o.g) + (b - o.b) * (b - o.b)); }
};

// The full board drawn by the software renderer at the phone's size, every level from 1 to 60.
class RenderedBoard : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        display = std::make_unique<Engine::Display>(TestSupport::SoftwareBackend(kW, kH));
        FullBoard::LoadArt(*display);
        board.Build(GetParam());
        // The camera needs its texture before the step that draws into it, and the pixels can be
        // read only after that step.
        camera = board.CaptureCamera(kW, kH);
        world.Step(1.0f / 60.0f);
        picture = FullBoard::ReadCapture(*display, camera);
    }
    // Mean colour of a patch of a piece's face, offset from its centre in world units.
    Mean Patch(UnitBase* u, float dx, float dy, float half = 0.12f) const {
        Mean m;
        int n = 0;
        Engine::Vector3 c = u->transform()->position();
        // World y grows upwards and picture rows grow downwards, so the top-left corner takes +
        // half in y to get the smaller row.
        Engine::Vector2 lo = camera->WorldToTargetPixel({c.x + dx - half, c.y + dy + half, 0});
        Engine::Vector2 hi = camera->WorldToTargetPixel({c.x + dx + half, c.y + dy - half, 0});
        for (int y = static_cast<int>(lo.y); y < static_cast<int>(hi.y); ++y)
            for (int x = static_cast<int>(lo.x); x < static_cast<int>(hi.x); ++x) {
                Engine::Color32 p = picture.GetPixel(x, y);
                m.r += p.r, m.g += p.g, m.b += p.b, ++n;
            }
        // A patch too small to cover a pixel leaves n at 0; the sums then stay zero and nothing is
        // divided.
        if (n) m.r /= n, m.g /= n, m.b /= n;
        return m;
    }
    int BrightPixels(UnitBase* u) const {
        int lit = 0;
        Engine::Vector3 c = u->transform()->position();
        Engine::Vector2 lo = camera->WorldToTargetPixel({c.x - 0.4f, c.y + 0.2f, 0});
        Engine::Vector2 hi = camera->WorldToTargetPixel({c.x + 0.4f, c.y - 0.2f, 0});
        for (int y = static_cast<int>(lo.y); y < static_cast<int>(hi.y); ++y)
            for (int x = static_cast<int>(lo.x); x < static_cast<int>(hi.x); ++x) {
                Engine::Color32 p = picture.GetPixel(x, y);
                lit += p.r > 235 && p.g > 235 && p.b > 235;
            }
        return lit;
    }

    // Declared first, so it exists before the display and the board are made and is destroyed
    // after them.
    Engine::World world;
    std::unique_ptr<Engine::Display> display;
    FullBoard board;
    Engine::Camera* camera = nullptr;
    Engine::Image picture;
};

TEST_P(RenderedBoard, EveryCrateShowsItsLevelsLabelInItsOwnColour) {
    ASSERT_EQ(board.pieces.size(), 35u);
    Mean previous;
    for (size_t i = 0; i < board.pieces.size(); ++i) {
        auto* block = static_cast<UnitBlock*>(board.pieces[i]);
        SCOPED_TRACE("level " + std::to_string(block->level));
        EXPECT_EQ(block->lblLevel->text, GameData::ConvertLevelToLabel(block->level));
        ASSERT_TRUE(block->sprFace->sprite);
        EXPECT_EQ(block->sprFace->sprite->name, GameData::GetUnitSprite(block->level));
        EXPECT_GT(BrightPixels(block), 40) << "the white label is drawn over the crate";
        // The plain band of the face under the label plate.
        Mean m = Patch(block, 0, -0.33f, 0.07f);
        // The first crate has nothing to be compared with. Pieces are stored row by row in level
        // order, so previous belongs to the crate one level lower.
        if (i > 0) {
            EXPECT_GT(m.Distance(previous), 45.0) << "neighbouring levels must differ at a glance: " << m.r << ","
                                                  << m.g << "," << m.b;
        }
        previous = m;
    }
    EXPECT_EQ(board.env->goalUnit->lblLevel->text, GameData::ConvertLevelToLabel(GetParam() + 10));
}

// A board holds 35 crates: starting at 1 shows levels 1 to 35 and starting at 26 shows 26 to 60,
// so two boards cover the whole range.
INSTANTIATE_TEST_SUITE_P(Levels, RenderedBoard, ::testing::Values(1, 26));

}  // namespace
