#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace Engine {

// A silent mixer that keeps a log of what it was told and plays voices on the audio clock,
// so tests can see starts, stops and volumes frame by frame. Also serves headless runs.
class RecordingBackend : public AudioBackend {
public:
    struct Event {
        enum class Kind { Load, Start, Volume, Stop, Ended, PauseAll, ResumeAll };
        Kind kind;
        std::string clip;  // clip name (empty for PauseAll / ResumeAll)
        VoiceHandle voice = 0;
        float volume = 0.0f;
        double clock = 0.0;
    };
    struct VoiceState {
        VoiceHandle handle = 0;
        std::string clip;
        float volume = 0.0f;
        bool loop = false;
        double startedAt = 0.0;    // audio clock at start
        double startOffset = 0.0;  // seconds into the clip
        double length = 0.0;
    };

    explicit RecordingBackend(int maxVoices = 32);

    std::string name() const override { return "recording"; }
    ClipHandle Load(const SoundClip& clip) override;
    void Unload(ClipHandle clip) override;
    VoiceHandle Start(ClipHandle clip, bool loop, double startSeconds, float volume) override;
    void SetVolume(VoiceHandle voice, float volume) override;
    void Stop(VoiceHandle voice) override;
    bool IsPlaying(VoiceHandle voice) const override;
    void PauseAll() override;
    void ResumeAll() override;
    void Advance(double clock) override;

    // Inspection.
    const std::vector<Event>& events() const { return events_; }
    void ClearEvents() { events_.clear(); }
    std::vector<VoiceState> voices() const;  // playing now, oldest first
    // Voices of the named clip playing now.
    std::vector<VoiceState> VoicesOf(const std::string& clip) const;
    bool paused() const { return paused_; }
    double clock() const { return clock_; }

private:
    struct Clip {
        std::string name;
        double length;
    };
    int maxVoices_;
    bool paused_ = false;
    double clock_ = 0.0;
    uint64_t next_ = 1;
    std::unordered_map<ClipHandle, Clip> clips_;
    std::vector<VoiceState> voices_;
    std::vector<Event> events_;
};

}  // namespace Engine
