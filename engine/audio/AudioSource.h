#pragma once
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"

namespace Engine {

// A sound item placed on an object: plays when the object is enabled (unless told not to) and
// can be played and stopped by hand. The item's data lives in the audio system.
class AudioSource : public Component {
public:
    std::string clip;  // the sound item id
    bool playOnAwake = true;
    float volume = 1.0f;

    void OnEnable() override {
        if (playOnAwake && !clip.empty()) Play();
    }
    void Play() {
        if (!clip.empty()) AudioSystem::Get().Play(clip, volume);
    }
    void Stop() {
        if (!clip.empty() && AudioSystem::Get().HasItem(clip)) AudioSystem::Get().Stop(clip);
    }
    bool isPlaying() const { return !clip.empty() && AudioSystem::Get().IsPlaying(clip); }
    // Clips are decoded when their item is registered, so loading now only tells whether the data
    // is there.
    bool LoadAudioData() const { return !clip.empty() && AudioSystem::Get().HasItem(clip); }
};

}  // namespace Engine
