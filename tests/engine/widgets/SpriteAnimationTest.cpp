#include "WidgetFixture.h"

#include "engine/render/Atlas.h"
#include "engine/widgets/UISprite.h"
#include "engine/widgets/UISpriteAnimation.h"

namespace Engine::testing {
namespace {

TEST_F(WidgetTest, SpriteAnimationAfterALongStallShowsTheRightFrameAndAnEndedRunStaysEnded) {
    std::vector<AtlasInput> frames;
    for (const char* n : {"f0", "f1", "f2"}) {
        AtlasInput in;
        in.name = n;
        in.image = Image(2, 2, Color32(255, 255, 255));
        frames.push_back(in);
    }
    auto* s = Widget<UISprite>("sprite", nullptr, {0, 0, 0}, 2, 2);
    s->atlas(Atlas::Pack("anim", frames));
    auto* a = s->gameObject()->AddComponent<UISpriteAnimation>();
    a->framesPerSecond(10);
    a->snap(false);
    a->namePrefix("f");
    world.Step(0.01f);
    ASSERT_EQ(a->frames(), 3);
    // 300.16 s at 10 frames a second: 3001 frames on, which is one frame on in a loop of three.
    world.Step(300.15f);
    EXPECT_EQ(a->frameIndex(), 1);
    EXPECT_EQ(s->spriteName(), "f1");

    // A single run ends on its first frame however long the step; a later play starts afresh.
    a->loop(false);
    a->ResetToBeginning();
    world.Step(100.0f);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_EQ(a->frameIndex(), 0);
    a->Play();
    world.Step(0.05f);
    EXPECT_EQ(a->frameIndex(), 0);
    world.Step(0.06f);
    EXPECT_EQ(a->frameIndex(), 1);
}

}  // namespace
}  // namespace Engine::testing
