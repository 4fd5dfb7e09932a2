#pragma once
// The audio tests' set-up: the audio system on a recording back-end with the categories "SFX"
// and "BGM", in a world that steps it, and silent clips of a given length.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

// A clip of the given length; its samples do not matter to the recording back-end.
inline Engine::SoundClip Clip(const std::string& name, double seconds) {
    Engine::SoundClip c;
    c.name = name;
    c.sampleRate = 1000;
    c.samples.assign(static_cast<size_t>(std::lround(seconds * 1000)), 0);
    return c;
}

class RecordingAudio : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetEcho(false);
        auto r = std::make_unique<Engine::RecordingBackend>();
        rec = r.get();
        audio = &Engine::AudioSystem::Install(std::move(r));
        audio->AddCategory("SFX", 1.0f);
        audio->AddCategory("BGM", 1.0f);
    }
    void TearDown() override { Engine::Log::SetEcho(true); }

    Engine::World world;
    Engine::RecordingBackend* rec = nullptr;
    Engine::AudioSystem* audio = nullptr;
};
