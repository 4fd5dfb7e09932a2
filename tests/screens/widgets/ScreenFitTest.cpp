/*
 * Checks how the camera and theme modifiers react to the screen's shape, using portrait sizes
 * around 16:9. Each case sets the global screen size before the modifier becomes active and reads
 * the result without stepping a frame, so the fit has to happen on activation.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "screens/widgets/CameraFieldOfViewModifier.h"
#include "screens/widgets/DeviceThemeSizeModifier.h"

namespace {

class ScreenFit : public ::testing::Test {
protected:
    ScreenFit() { Engine::Log::SetEcho(false); }
    // The screen size outlives the fixture, so it is put back for the tests that follow.
    ~ScreenFit() override { Engine::Screen::SetSize(540, 960); }
    Engine::World world;
};

TEST_F(ScreenFit, TallScreensWidenTheCameraInProportionUnclamped) {
    struct Case {
        int w, h;
        float size;  // 5 (the camera's own) when left alone
    } cases[] = {{1080, 2340, 5.92f}, {1080, 2160, 5.586f}, {1080, 2880, 6.923f}, {1080, 1920, 5.0f}, {1536, 2048, 5.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Engine::Screen::SetSize(c.w, c.h);
        auto* go = Engine::GameObject::Create("Cam");
        go->SetActive(false);
        // Set while the object is inactive, so the modifier starts from 5 when it wakes. At
        // 1080x2880 it ends near 6.923, with no upper limit cutting it off.
        go->AddComponent<Engine::Camera>()->orthographicSize = 5.0f;
        go->AddComponent<CameraFieldOfViewModifier>();
        go->SetActive(true);
        EXPECT_NEAR(go->GetComponent<Engine::Camera>()->orthographicSize, c.size, 0.002f);
    }
}

TEST_F(ScreenFit, ScreensWiderThanSixteenNinthsGetTheThemeFit) {
    // Height over width decides: 2048/1536 is about 1.33, below 16/9 (about 1.78), so it is
    // fitted. 1920/1080 is exactly 16/9 and is left alone. The fit replaces the position instead
    // of adding to it: y goes from 2 to -0.42.
    struct Case {
        int w, h;
        bool fitted;
    } cases[] = {{1536, 2048, true}, {1080, 1920, false}, {1080, 2340, false}};
    for (const Case& c : cases) {
        Engine::Screen::SetSize(c.w, c.h);
        auto* go = Engine::GameObject::Create("Theme");
        go->transform()->localPosition({1, 2, 0});
        go->AddComponent<DeviceThemeSizeModifier>();
        Engine::Vector3 s = go->transform()->localScale(), p = go->transform()->localPosition();
        EXPECT_FLOAT_EQ(s.x, c.fitted ? 1.1f : 1.0f) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(p.y, c.fitted ? -0.42f : 2.0f);
        EXPECT_FLOAT_EQ(p.x, c.fitted ? 0.0f : 1.0f);
    }
}

}  // namespace
