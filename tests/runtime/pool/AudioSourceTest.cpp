/*
 * Checks how audio sources are made from registered templates and how a sound pool prepares its
 * copies. The fixture installs an audio system on a recording backend, adds one synthesized clip
 * and registers two templates, one with a source and one without. The tests then go through the
 * asset provider or the object pool and look at the resulting source, its object or the log.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "runtime/pool/ObjectPool.h"
#include "runtime/files/ResourceAssetProvider.h"

using namespace Tavix;

namespace {

struct AudioSourceTest : ::testing::Test {
    Engine::World world;
    void SetUp() override {
        auto& audio = Engine::AudioSystem::Install(std::make_unique<Engine::RecordingBackend>());
        audio.AddCategory("SFX", 1.0f);
        audio.AddItem("SFX", "ding",
                      Engine::SoundSynth(0.2f).Tone(Engine::SoundSynth::Wave::Sine, 880, 880, 0, 0.2f, 0.5f).Build("ding"));
        Engine::Resources::RegisterTemplate("Sounds/Ding", [] {
            auto* go = Engine::GameObject::Create("Ding");
            // The clip is given by the name its audio item was added under, so the two strings
            // have to match.
            go->AddComponent<Engine::AudioSource>()->clip = "ding";
            return go;
        });
        Engine::Resources::RegisterTemplate("Sounds/Mute", [] { return Engine::GameObject::Create("Mute"); });
    }
};

}  // namespace

TEST_F(AudioSourceTest, CreatedSourceIsLoadedStoppedAndNoLongerPlaysOnCreation) {
    auto* source = ResourceAssetProvider::CreateAudioSource(nullptr, "Ding", "Sounds");
    ASSERT_NE(source, nullptr);
    EXPECT_FALSE(source->playOnAwake);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->LoadAudioData());
    // Switching the object off and on would start a source that still plays on awake, so this
    // shows that the cleared flag really takes effect.
    source->gameObject()->SetActive(false);
    source->gameObject()->SetActive(true);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, ObjectWithoutASourceIsAnErrorAndStaysInTheScene) {
    Engine::Log::SetEcho(false);
    Engine::LogCapture log;
    EXPECT_EQ(ResourceAssetProvider::CreateAudioSource(nullptr, "Mute", "Sounds"), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error,
                        "[NUVIK::ResourceAssetProvider] CreateAudioSource:: no audio source, path=Sounds, name=Mute"),
              1);
    // The failed call returns null but leaves the object it made, so null does not mean that
    // nothing was added to the scene.
    EXPECT_NE(Engine::GameObject::Find("Mute"), nullptr);
    Engine::Log::SetEcho(true);
}

TEST_F(AudioSourceTest, SoundPoolLoadsEveryCopy) {
    auto templ = Engine::Resources::Load<Engine::Prefab>("Sounds/Ding");
    ObjectPool::CreatePool_Sound(templ, 3);
    auto pooled = ObjectPool::GetPooled(templ);
    ASSERT_EQ(pooled.size(), 3u);
    for (auto* copy : pooled) EXPECT_TRUE(copy->GetComponent<Engine::AudioSource>()->LoadAudioData());
}
