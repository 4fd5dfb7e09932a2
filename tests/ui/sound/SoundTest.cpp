/*
 * Checks the sound helpers and the sound components against a backend that records what it is told
 * to play, so no test needs an audio device. A test builds an inactive object, fills in the
 * component's fields, activates it, triggers it, steps the world and then reads start events and
 * live voices through `rec`, or category volumes through `audio`. Start events pile up over a test
 * until they are cleared, so later counts include earlier sounds. The two switches in SoundUtil
 * are static and shared by the whole process, which is why the fixture sets them on both sides of
 * a test.
 */
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UIToggle.h"
#include "engine/widgets/UIWidget.h"
#include "runtime/events/EventBus.h"
#include "ui/sound/SoundPlayBGM.h"
#include "ui/sound/SoundPlayEvent.h"
#include "ui/sound/SoundPlayMultiBase.h"
#include "ui/sound/SoundPlaySingle.h"
#include "ui/sound/SoundPlayUI.h"
#include "ui/sound/SoundUtil.h"
#include "ui/sound/SoundVolumeChanger.h"
#include "ui/tween/TweenLabelCounter.h"

namespace {
// Key type for the templated players. Title comes first and so has the value 0, which the test of
// the auto-play index relies on.
enum class Music { Title, Game };
}  // namespace

// Gives the names by which authored string keys become Music values. It stands at global scope
// because a specialization cannot be written inside an unnamed namespace that does not enclose
// Tavix, and it must come before the first use of the template with Music.
template <>
struct Tavix::EnumNameTable<Music> {
    // The array is static, so the returned span stays valid after the call.
    static std::span<const std::pair<std::string_view, Music>> entries() {
        static const std::pair<std::string_view, Music> kNames[] = {{"Title", Music::Title}, {"Game", Music::Game}};
        return kNames;
    }
};

using namespace Tavix;
using Engine::GameObject;

namespace {

// SetUp registers the audio items from these same constants, so a changed id needs no second edit
// there; the tests do repeat the ids as plain strings, though.
const SoundItemInfo kTitle{"BGM", "BGM_title", true};
const SoundItemInfo kGame{"BGM", "BGM_game", true};
const SoundItemInfo kClick{"SFX", "SFX_click", false};

// googletest builds a new fixture for each test, so world, audio system and recorded events start
// afresh.
class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        SoundUtil::useSFX = SoundUtil::useBGM = true;
        auto backend = std::make_unique<Engine::RecordingBackend>();
        // The raw pointer has to be taken before the move below, which leaves `backend` empty.
        // From then on the audio system owns the object and `rec` only looks at it.
        rec = backend.get();
        audio = &Engine::AudioSystem::Install(std::move(backend));
        audio->AddCategory("SFX", 1.0f);
        audio->AddCategory("BGM", 0.8f);
        Engine::SoundClip clip{"tone", 22050, 1, std::vector<int16_t>(22050, 100)};
        for (const auto& i : {kTitle, kGame}) {
            // The clip takes the item's id as its name, so the clip name in a start event equals
            // the item id and Starts() can be asked with either.
            clip.name = i.itemId;
            audio->AddItem(i.categoryName, i.itemId, clip, {1.0f, true});
        }
        clip.name = kClick.itemId;
        audio->AddItem("SFX", kClick.itemId, clip);
    }
    void TearDown() override { SoundUtil::useSFX = SoundUtil::useBGM = true; }

    // Counts starts since the last ClearEvents(), not voices still sounding; a sound that has
    // already ended is still counted.
    int Starts(const std::string& clip) const {
        int n = 0;
        for (const auto& e : rec->events())
            if (e.kind == Engine::RecordingBackend::Event::Kind::Start && e.clip == clip) ++n;
        return n;
    }
    // Steps whole frames of 1/60 s. The added 0.5 rounds to the nearest count, so a product just
    // below a whole number loses no frame: 0.05 s gives 3 frames, 1.1 s gives 66.
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60.0f + 0.5f); i < n; ++i) world.Step(1 / 60.0f);
    }
    // An inactive object, so that fields are set before the components wake.
    GameObject* Widget(const std::string& name) {
        auto* go = GameObject::Create(name);
        go->SetActive(false);
        go->AddComponent<Engine::UIWidget>()->raycastTarget = true;
        return go;
    }

    // Built before SetUp runs, so objects can be created from the first line of a test.
    Engine::World world;
    Engine::AudioSystem* audio = nullptr;
    Engine::RecordingBackend* rec = nullptr;
};

// Starting the music that is already playing is a no-op, with or without a volume. The expected
// 0.8 is the BGM category volume from SetUp; the 0.3 of the second call must leave no trace in it.
TEST_F(SoundTest, MusicIsNeverRestartedWhilePlaying) {
    SoundUtil::Play(kTitle);
    world.Step(1 / 60.0f);
    SoundUtil::Play(kTitle, 0.3f);
    SoundUtil::Play(kTitle);
    world.Step(1 / 60.0f);
    EXPECT_EQ(Starts("BGM_title"), 1);
    ASSERT_EQ(rec->VoicesOf("BGM_title").size(), 1u);
    EXPECT_FLOAT_EQ(rec->VoicesOf("BGM_title")[0].volume, 0.8f);  // the volume is not changed either
    EXPECT_TRUE(SoundUtil::IsPlaying(kTitle));

    SoundUtil::Play(kGame);  // other music: the first stops at once
    world.Step(1 / 60.0f);
    EXPECT_TRUE(rec->VoicesOf("BGM_title").empty());
    EXPECT_EQ(rec->VoicesOf("BGM_game").size(), 1u);
    EXPECT_FALSE(SoundUtil::IsPlaying(kTitle));
}

// A switch acts on new starts only and does not silence what is already playing. Playing other
// music normally stops the current one, so the switch has to be tested before that stop, or kTitle
// would fall silent here with nothing to replace it.
TEST_F(SoundTest, SwitchesDecideWhatStarts) {
    SoundUtil::Play(kTitle);
    SoundUtil::useBGM = false;
    SoundUtil::Play(kGame);  // neither stops nor starts
    world.Step(1 / 60.0f);
    EXPECT_TRUE(SoundUtil::IsPlaying(kTitle));
    EXPECT_EQ(Starts("BGM_game"), 0);

    SoundUtil::useSFX = false;
    // Three ways to start an effect, and each has to respect the switch.
    SoundUtil::PlaySFX("SFX_click");
    SoundUtil::Play(kClick);
    SoundUtil::Play(kClick, 0.5f);
    world.Step(1 / 60.0f);
    EXPECT_EQ(Starts("SFX_click"), 0);
    EXPECT_TRUE(SoundUtil::IsPlaying(kTitle));

    SoundUtil::useSFX = true;
    SoundUtil::PlaySFX("SFX_click");
    SoundUtil::Play(kClick);  // effects start again on every call
    world.Step(1 / 60.0f);
    // One start from PlaySFX and one from Play; the three calls made while the switch was off are
    // not made up for later.
    EXPECT_EQ(Starts("SFX_click"), 2);
}

// Category names come back in the order SetUp added them. HasAudio needs the item in the named
// category, and an unknown category is simply a false.
TEST_F(SoundTest, CategoryQueries) {
    EXPECT_EQ(SoundUtil::GetCategoryNames(), (std::vector<std::string>{"SFX", "BGM"}));
    EXPECT_TRUE(SoundUtil::HasAudio("SFX", "SFX_click"));
    EXPECT_FALSE(SoundUtil::HasAudio("BGM", "SFX_click"));
    EXPECT_FALSE(SoundUtil::HasAudio("VOICE", "SFX_click"));
}

// Without the pass check a disabled button stays silent; with it the click sounds all the same.
TEST_F(SoundTest, ClickOnADisabledButtonPlaysOnlyWithThePassCheck) {
    for (bool pass : {false, true}) {
        auto* go = Widget("btn");
        auto* button = go->AddComponent<Engine::UIButton>();
        auto* s = go->AddComponent<SoundPlayUI>();
        s->target = kClick;
        s->passCheckEnabled = pass;
        go->SetActive(true);
        button->isEnabled(false);
        // The object of the first round is still in the world, so the count is restarted for each
        // round.
        rec->ClearEvents();
        // Called on the component itself, so the result depends on its own check and not on
        // whether input reaches a disabled button.
        s->OnClick();
        world.Step(1 / 60.0f);
        EXPECT_EQ(Starts("SFX_click"), pass ? 1 : 0) << pass;
    }
}

// Only the change from not hovered to hovered plays. The second true is a repeat and the false is
// the pointer leaving, so four calls give one sound.
TEST_F(SoundTest, RepeatedHoverReportsPlayOnce) {
    auto* go = Widget("w");
    auto* s = go->AddComponent<SoundPlayUI>();
    s->target = kClick;
    s->trigger = SoundPlayUI::Trigger::OnMouseOver;
    go->SetActive(true);
    s->OnHover(true);
    s->OnHover(true);
    s->OnHover(false);
    s->OnSelect(true);  // selecting by pointer plays nothing
    world.Step(1 / 60.0f);
    EXPECT_EQ(Starts("SFX_click"), 1);
}

// With checkChangedValue set, only a change to true plays. The default delay is longer than one
// frame, since nothing has started after the first step, and has passed after three more.
TEST_F(SoundTest, ToggleChangePlaysAfterItsDelayOnlyWhenSwitchedOn) {
    auto* go = Widget("toggle");
    auto* toggle = go->AddComponent<Engine::UIToggle>();
    auto* s = go->AddComponent<SoundPlayUI>();
    s->target = kClick;
    s->trigger = SoundPlayUI::Trigger::OnChange;
    s->checkChangedValue = true;
    go->SetActive(true);
    world.Step(1 / 60.0f);  // subscribes after the first frame's end
    rec->ClearEvents();
    toggle->Set(true);
    world.Step(1 / 60.0f);
    EXPECT_EQ(Starts("SFX_click"), 0);
    Run(0.05f);
    EXPECT_EQ(Starts("SFX_click"), 1);
    toggle->Set(false);
    // Twelve frames, well beyond the delay seen above, so a sound that was merely late would still
    // be caught.
    Run(0.2f);
    EXPECT_EQ(Starts("SFX_click"), 1);

    s->checkChangedValue = false;
    // With no delay and no value check both changes play, taking the total from 1 to 3, and the
    // sound already counts as playing before the next frame.
    s->eventDelay = 0.0f;
    toggle->Set(true);
    toggle->Set(false);
    EXPECT_EQ(audio->IsPlaying("SFX_click"), true);
    world.Step(1 / 60.0f);
    EXPECT_EQ(Starts("SFX_click"), 3);
}

// Counting 3 to 0 changes the number three times (2, 1, 0). Unchecked, each change plays; checked,
// only the arrival at 0 does.
TEST_F(SoundTest, CountingDownPlaysOnEveryChangeOrOnlyOnTheLastStep) {
    for (bool check : {false, true}) {
        auto* go = Widget("counter");
        auto* counter = go->AddComponent<TweenLabelCounter>();
        auto* s = go->AddComponent<SoundPlayUI>();
        s->target = kClick;
        s->trigger = SoundPlayUI::Trigger::OnChange;
        s->eventDelay = 0.0f;
        s->checkChangedValue = check;
        go->SetActive(true);
        world.Step(1 / 60.0f);
        rec->ClearEvents();
        TweenLabelCounter::Begin(go, 0.1f, 3, 0);
        // Begin works on the counter already on the object, so this reaches the running one and
        // ties it to the scaled time of the stepped world. The 18 frames below outlast its 0.1 s.
        counter->ignoreTimeScale = false;
        Run(0.3f);
        EXPECT_EQ(Starts("SFX_click"), check ? 1 : 3) << check;
    }
}

// OnActivate plays on each activation, not just the first: two activations, two starts.
TEST_F(SoundTest, SinglePlayerTriggers) {
    auto* go = GameObject::Create("panel");
    go->SetActive(false);
    auto* s = go->AddComponent<SoundPlaySingle>();
    s->target = kClick;
    s->trigger = SoundPlaySingle::Trigger::OnActivate;
    go->SetActive(true);
    go->SetActive(false);
    go->SetActive(true);
    world.Step(1 / 60.0f);
    EXPECT_EQ(Starts("SFX_click"), 2);
}

// An active changer lowers its category to 0.3 and puts the old 0.8 back when deactivated. If the
// category read 0 on activation it does neither, so a volume set by someone else in between
// survives.
TEST_F(SoundTest, VolumeChangerLeavesASilentCategoryAlone) {
    auto* go = GameObject::Create("changer");
    go->SetActive(false);
    auto* v = go->AddComponent<SoundVolumeChanger>();
    v->target = kTitle;
    go->SetActive(true);
    EXPECT_FLOAT_EQ(audio->CategoryVolume("BGM"), 0.3f);
    go->SetActive(false);
    EXPECT_FLOAT_EQ(audio->CategoryVolume("BGM"), 0.8f);

    audio->CategoryVolume("BGM", 0.0f);
    go->SetActive(true);
    EXPECT_FLOAT_EQ(audio->CategoryVolume("BGM"), 0.0f);
    audio->CategoryVolume("BGM", 0.5f);
    go->SetActive(false);
    EXPECT_FLOAT_EQ(audio->CategoryVolume("BGM"), 0.5f);  // not touched: it read 0 on activation
}

// With checkItemId the volume is lowered only if the target is playing at the moment of
// activation. The first activation finds no music and leaves 0.8; the second finds kTitle, which
// counts as playing without a frame in between.
TEST_F(SoundTest, VolumeChangerWithItemCheckLowersOnlyDuringItsMusic) {
    auto* go = GameObject::Create("changer");
    go->SetActive(false);
    auto* v = go->AddComponent<SoundVolumeChanger>();
    v->target = kTitle;
    v->checkItemId = true;
    go->SetActive(true);
    EXPECT_FLOAT_EQ(audio->CategoryVolume("BGM"), 0.8f);
    go->SetActive(false);
    SoundUtil::Play(kTitle);
    go->SetActive(true);
    EXPECT_FLOAT_EQ(audio->CategoryVolume("BGM"), 0.3f);
}

// Builds a player with its fields set before it wakes, because the table is filled from `items`
// and auto-play is decided on activation. Callers reach the component through
// SoundPlayBGM<Music>::instance().
GameObject* MusicPlayer(std::vector<SoundItemEntry> items, bool autoPlay, int index, float fade = 0.0f) {
    auto* go = GameObject::Create("bgm");
    go->SetActive(false);
    auto* p = go->AddComponent<SoundPlayBGM<Music>>();
    p->items = std::move(items);
    p->autoPlay = autoPlay;
    p->autoPlayTargetIndex = index;
    p->fadeOut = fade;
    go->SetActive(true);
    return go;
}

TEST_F(SoundTest, MusicPlayerAutoPlaysAndFadesBetweenItems) {
    MusicPlayer({{"Title", kTitle}, {"Game", kGame}}, true, 0, 1.0f);
    auto* p = SoundPlayBGM<Music>::instance();
    ASSERT_NE(p, nullptr);
    world.Step(1 / 60.0f);
    EXPECT_TRUE(SoundUtil::IsPlaying(kTitle));
    // Already playing, so this adds no start; the count of 1 below is the auto-play.
    p->Play(Music::Title);
    p->Play(Music::Game);
    world.Step(1 / 60.0f);
    EXPECT_EQ(Starts("BGM_title"), 1);
    EXPECT_EQ(Starts("BGM_game"), 1);
    EXPECT_EQ(rec->VoicesOf("BGM_title").size(), 1u);  // fading out
    // Slightly more than the 1 s fade, after which the old voice must be gone.
    Run(1.1f);
    EXPECT_TRUE(rec->VoicesOf("BGM_title").empty());

    // Differs from SoundUtil::Play, which leaves the current music running when the switch is off:
    // the player fades it out and starts nothing.
    SoundUtil::useBGM = false;
    p->Play(Music::Title);  // with music off: the old one stops, nothing starts
    Run(1.1f);
    EXPECT_FALSE(SoundUtil::IsPlayingMusic());
    EXPECT_EQ(Starts("BGM_title"), 1);
}

// Index 2 is the first one past the two items. It is ignored, and the target keeps the enum's
// first value.
TEST_F(SoundTest, MusicPlayerAutoPlayIndexPastTheEndPlaysNothing) {
    MusicPlayer({{"Title", kTitle}, {"Game", kGame}}, true, 2);
    world.Step(1 / 60.0f);
    EXPECT_FALSE(SoundUtil::IsPlayingMusic());
    EXPECT_EQ(SoundPlayBGM<Music>::instance()->autoPlayTarget, Music::Title);
}

TEST_F(SoundTest, BadAuthoredKeysAreLoggedAndSkipped) {
    Engine::LogCapture logs;
    // "Tittle" matches no name and the second "Game" is a duplicate, so two errors are logged. The
    // first entry of a key wins, which leaves BGM_game in the table.
    MusicPlayer({{"Tittle", kTitle}, {"Game", kGame}, {"Game", kTitle}}, false, 0);
    auto* p = SoundPlayBGM<Music>::instance();
    ASSERT_EQ(p->table.size(), 1u);
    EXPECT_EQ(p->table.at(Music::Game).itemId, "BGM_game");
    EXPECT_EQ(logs.Count(Engine::LogLevel::Error), 2);
    p->Play(Music::Game);
    world.Step(1 / 60.0f);
    EXPECT_TRUE(SoundUtil::IsPlaying(kGame));

    auto* go = GameObject::Create("multi");
    go->SetActive(false);
    auto* m = go->AddComponent<SoundPlayMultiBase<int>>();
    // "x" is no number and 99999999999 is above the largest int, 2147483647, so only key 1 is
    // kept.
    m->items = {{"1", kClick}, {"x", kClick}, {"99999999999", kClick}};
    go->SetActive(true);
    EXPECT_EQ(m->table.size(), 1u);
    ASSERT_NE(m->GetInfo(1), nullptr);
    EXPECT_EQ(m->GetInfo(2), nullptr);
    m->UpdateInfo(2, kTitle);  // absent keys are not added
    EXPECT_EQ(m->GetInfo(2), nullptr);
}

// A value with an entry plays its item and a value without one is ignored. Destroying the object
// must also end its subscription, or the last dispatch would reach a dead component.
TEST_F(SoundTest, EventPlayerPlaysRaisedValues) {
    auto* go = GameObject::Create("events");
    go->SetActive(false);
    auto* e = go->AddComponent<SoundPlayEvent<Music>>();
    e->items = {{"Game", kClick}};
    go->SetActive(true);
    EventBusSystem::EventBus::Dispatch(Music::Game);
    EventBusSystem::EventBus::Dispatch(Music::Title);
    world.Step(1 / 60.0f);
    EXPECT_EQ(Starts("SFX_click"), 1);
    Engine::DestroyImmediate(go);
    EventBusSystem::EventBus::Dispatch(Music::Game);
    world.Step(1 / 60.0f);
    EXPECT_EQ(Starts("SFX_click"), 1);
}

}  // namespace
