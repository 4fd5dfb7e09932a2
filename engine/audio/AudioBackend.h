#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/SoundClip.h"

namespace Engine {

// What the audio system needs of a mixer: loaded clips and voices that play them. Volumes are
// final (item, category and fade already applied). Handles are never reused; 0 means none.
class AudioBackend {
public:
    using ClipHandle = uint64_t;
    using VoiceHandle = uint64_t;

    virtual ~AudioBackend() = default;
    virtual std::string name() const = 0;

    virtual ClipHandle Load(const SoundClip& clip) = 0;
    // Load for a clip the caller keeps anyway: a mixer that can play the samples as they are
    // shares them instead of holding a copy of its own.
    virtual ClipHandle LoadShared(std::shared_ptr<const SoundClip> clip) { return clip ? Load(*clip) : 0; }
    virtual void Unload(ClipHandle clip) = 0;

    // Starts the clip at startSeconds into it. Returns 0 when no voice is free.
    virtual VoiceHandle Start(ClipHandle clip, bool loop, double startSeconds, float volume) = 0;
    virtual void SetVolume(VoiceHandle voice, float volume) = 0;
    virtual void Stop(VoiceHandle voice) = 0;
    // True while the voice is audible or paused; false once it ended or was stopped.
    virtual bool IsPlaying(VoiceHandle voice) const = 0;

    virtual void PauseAll() = 0;
    virtual void ResumeAll() = 0;

    // Called once a frame with the audio clock (seconds, frozen while sound is paused).
    virtual void Advance(double clock) = 0;
};

}  // namespace Engine
