/*
 * Checks clip decoding at two levels: the decoder on its own, read frame by frame, and the player
 * component, which is driven by stepping a World and paints into a texture. Both levels use the
 * same two-coloured clip, so the centre pixel tells which half is showing. Decoding runs in the
 * background in real time while the world's clock is stepped by hand, so the tests wait or sleep
 * wherever the decoder needs time to catch up.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/files_temp_dir.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoPlayer.h"
#include "engine/widgets/UITexture.h"

using namespace Engine;

namespace {

// 64x48, 10 frames at 10 frames a second: five red, then five blue (see make-clip.sh).
const std::filesystem::path kClip = std::filesystem::path(TAVIX_TEST_DATA_DIR) / "video/red-blue-64x48-10f.mp4";

// The wide margins let a colour that has shifted a little in encoding and decoding still pass,
// while red and blue can never both match.
bool Reddish(Color32 c) { return c.r > 180 && c.g < 70 && c.b < 70; }
bool Bluish(Color32 c) { return c.b > 180 && c.r < 70 && c.g < 70; }

// Reads until the decoder says it has ended. A wait that yields no frame only uses up one turn,
// and the cap of 200 turns makes a decoder that never ends fail the caller's count instead of
// hanging the run.
std::vector<VideoFrame> DecodeAll(VideoDecoder& d) {
    std::vector<VideoFrame> frames;
    for (int guard = 0; guard < 200 && !d.ended(); ++guard)
        if (auto f = d.PopWait(100)) frames.push_back(std::move(*f));
    return frames;
}

TEST(VideoDecoder, DecodesEveryFrameInOrderAtItsSizeAndTime) {
    VideoDecoder d;
    ASSERT_TRUE(d.Open(kClip)) << d.error();
    EXPECT_EQ(d.width(), 64);
    EXPECT_EQ(d.height(), 48);
    EXPECT_NEAR(d.duration(), 1.0, 0.05);
    auto frames = DecodeAll(d);
    ASSERT_EQ(frames.size(), 10u);
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].image.width(), 64);
        EXPECT_EQ(frames[i].image.height(), 48);
        // Frame i is due at i tenths of a second, so frame 3 must carry a time between 0.289 and
        // 0.311.
        EXPECT_NEAR(frames[i].time, 0.1 * static_cast<double>(i), 0.011) << i;
        Color32 middle = frames[i].image.GetPixel(32, 24);
        EXPECT_TRUE(i < 5 ? Reddish(middle) : Bluish(middle)) << i;
        EXPECT_EQ(middle.a, 255);
    }
    EXPECT_TRUE(d.ended());
    // Rewinding has to clear the ended state and bring back the whole clip, which the second count
    // of 10 proves.
    d.Rewind();
    EXPECT_FALSE(d.ended());
    EXPECT_EQ(DecodeAll(d).size(), 10u);
}

TEST(VideoDecoder, HoldsNoMoreThanItsQueueWhileNobodyReads) {
    // A bound of 3 is well below the clip's 10 frames, so the decoder has to stop with frames
    // still to come.
    VideoDecoder d(3);
    ASSERT_TRUE(d.Open(kClip));
    // Filling happens in the background; without this pause the count could be read before the
    // queue is full.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(d.queued(), 3u);
    ASSERT_TRUE(d.Pop());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(d.queued(), 3u);  // refilled to the bound, no further
    EXPECT_FALSE(d.ended());
}

TEST(VideoDecoder, RefusesFilesThatAreNotClipsAndSurvivesAClipCutShort) {
    FilesTempDir dir;
    FilesWrite(dir / "text.mp4", "this is not a video at all");
    // Binary mode keeps the bytes unchanged, so the cut file starts exactly like the real clip.
    std::ifstream in(kClip, std::ios::binary);
    std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    FilesWrite(dir / "half.mp4", whole.substr(0, whole.size() / 2));

    // Unreadable content and an absent file must leave the same state behind. Since ended() is
    // true after a failed Open, a reading loop like DecodeAll stops at once.
    for (const char* bad : {"text.mp4", "missing.mp4"}) {
        VideoDecoder d;
        EXPECT_FALSE(d.Open(dir / bad)) << bad;
        EXPECT_FALSE(d.error().empty()) << bad;
        EXPECT_TRUE(d.ended()) << bad;
        EXPECT_FALSE(d.Pop()) << bad;
    }
    // The front half still names the stream, but no picture in it can be decoded.
    VideoDecoder half;
    EXPECT_FALSE(half.Open(dir / "half.mp4"));
    EXPECT_EQ(half.error(), "video half.mp4: unknown picture format");
}

class VideoPlayerTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetEcho(false); }
    // Real pauses let the decoding thread keep up with the stepped clock.
    void Run(int frames) {
        // Each turn is 1/60 s of world time, so Run(12) plays 0.2 s however long the sleeps really
        // take.
        for (int i = 0; i < frames; ++i) {
            world.Step(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    World world;
};

TEST_F(VideoPlayerTest, PlaysIntoTheWidgetPausesResumesAndEnds) {
    auto* go = GameObject::Create("clip");
    auto* widget = go->AddComponent<UITexture>();
    auto* player = go->AddComponent<VideoPlayer>();
    player->url = kClip.string();
    player->targetWidget = Ref<UITexture>(widget);
    player->Play();
    ASSERT_TRUE(player->isPrepared()) << player->error();
    // Compares pointers: the widget shows the very texture the player paints into, not a copy.
    ASSERT_EQ(widget->texture(), player->texture());
    EXPECT_EQ(widget->texture()->width(), 64);
    Run(12);  // 0.2 s
    EXPECT_TRUE(Reddish(player->texture()->GetPixel(32, 24)));
    int shown = player->framesShown();
    // Frames 0 and 1 are certainly due after 0.2 s; the third, due right at 0.2, may or may not
    // have been shown, so it is not required.
    EXPECT_GE(shown, 2);

    player->Pause();
    double at = player->time();
    Run(30);
    // An exact comparison is right here, because a paused clock must not move at all over these 30
    // steps.
    EXPECT_EQ(player->time(), at);
    EXPECT_EQ(player->framesShown(), shown);

    player->Play();
    Run(30);  // to 0.7 s: the blue half
    EXPECT_TRUE(Bluish(player->texture()->GetPixel(32, 24)));
    // Played steps now add up to 12 + 30 + 40 = 82, about 1.37 s, which is past the end of the
    // one-second clip.
    Run(40);
    EXPECT_TRUE(player->isFinished());
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->framesShown(), 10);

    player->Play();  // a finished clip starts over
    Run(6);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_TRUE(Reddish(player->texture()->GetPixel(32, 24)));
}

TEST_F(VideoPlayerTest, LoopingClipStartsOverAndAMissingFileDoesNotPlay) {
    auto* go = GameObject::Create("clip");
    auto* player = go->AddComponent<VideoPlayer>();
    player->url = kClip.string();
    player->isLooping = true;
    player->Play();
    Run(90);  // 1.5 s
    EXPECT_TRUE(player->isPlaying());
    // The frame count runs on across the loop while time() starts again: 1.5 s of play gives more
    // than 10 frames but a time below 1.0.
    EXPECT_GT(player->framesShown(), 10);
    EXPECT_LT(player->time(), 1.0);

    auto* broken = GameObject::Create("broken")->AddComponent<VideoPlayer>();
    broken->url = (std::filesystem::path(TAVIX_TEST_DATA_DIR) / "video/none.mp4").string();
    broken->Play();
    EXPECT_FALSE(broken->isPlaying());
    EXPECT_FALSE(broken->isPrepared());
    EXPECT_FALSE(broken->error().empty());
    // The clip is still playing when its object is destroyed, and the extra step runs the world
    // once more afterwards.
    Destroy(go);
    Run(1);
}

}  // namespace
