/*
 * Stands in for a mixer without making sound: it keeps a list of voices, ends them by arithmetic
 * on the clock it is given, and logs what happens. Start adds a voice stamped with the current
 * clock, and Advance sets that clock and drops the voices whose clip has run out. Events carry the
 * clock of the latest Advance, and the log grows until it is cleared.
 */
#include "engine/audio/RecordingBackend.h"

#include <algorithm>
#include <cmath>

namespace Engine {

RecordingBackend::RecordingBackend(int maxVoices) : maxVoices_(std::max(1, maxVoices)) {}

AudioBackend::ClipHandle RecordingBackend::Load(const SoundClip& clip) {
    ClipHandle h = next_++;
    clips_[h] = {clip.name, clip.length()};
    events_.push_back({Event::Kind::Load, clip.name, 0, 0.0f, clock_});
    return h;
}

void RecordingBackend::Unload(ClipHandle clip) {
    auto it = clips_.find(clip);
    if (it == clips_.end()) return;
    // Must come before the erase below, which destroys the name being compared. The voices go
    // without a Stop or Ended event.
    std::erase_if(voices_, [&](const VoiceState& v) { return v.clip == it->second.name; });
    clips_.erase(it);
}

AudioBackend::VoiceHandle RecordingBackend::Start(ClipHandle clip, bool loop, double startSeconds, float volume) {
    auto it = clips_.find(clip);
    // An unknown clip or a full voice list gives 0 and logs nothing.
    if (it == clips_.end() || static_cast<int>(voices_.size()) >= maxVoices_) return 0;
    VoiceState v;
    v.handle = next_++;
    v.clip = it->second.name;
    v.volume = volume;
    v.loop = loop;
    v.startedAt = clock_;
    v.startOffset = startSeconds;
    v.length = it->second.length;
    voices_.push_back(v);
    events_.push_back({Event::Kind::Start, v.clip, v.handle, volume, clock_});
    return v.handle;
}

void RecordingBackend::SetVolume(VoiceHandle voice, float volume) {
    // Only a real change is logged, so setting the same volume every frame adds no events.
    for (auto& v : voices_)
        if (v.handle == voice && v.volume != volume) {
            v.volume = volume;
            events_.push_back({Event::Kind::Volume, v.clip, voice, volume, clock_});
        }
}

void RecordingBackend::Stop(VoiceHandle voice) {
    for (auto it = voices_.begin(); it != voices_.end(); ++it)
        if (it->handle == voice) {
            events_.push_back({Event::Kind::Stop, it->clip, voice, it->volume, clock_});
            voices_.erase(it);
            return;
        }
}

bool RecordingBackend::IsPlaying(VoiceHandle voice) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const VoiceState& v) { return v.handle == voice; });
}

void RecordingBackend::PauseAll() {
    paused_ = true;
    events_.push_back({Event::Kind::PauseAll, {}, 0, 0.0f, clock_});
}

void RecordingBackend::ResumeAll() {
    paused_ = false;
    events_.push_back({Event::Kind::ResumeAll, {}, 0, 0.0f, clock_});
}

void RecordingBackend::Advance(double clock) {
    // The clock is taken over even while paused, so that events logged then carry the right time.
    clock_ = clock;
    if (paused_) return;
    for (auto it = voices_.begin(); it != voices_.end();) {
        // A 1 s clip started at clock 2.0 from offset 0.25 ends at 2.75. startedAt is not shifted
        // on resume, so the caller's clock has to stand still during a pause.
        bool ended = !it->loop && clock_ - it->startedAt + it->startOffset >= it->length;
        if (ended) {
            events_.push_back({Event::Kind::Ended, it->clip, it->handle, it->volume, clock_});
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
}

std::vector<RecordingBackend::VoiceState> RecordingBackend::voices() const { return voices_; }

std::vector<RecordingBackend::VoiceState> RecordingBackend::VoicesOf(const std::string& clip) const {
    std::vector<VoiceState> out;
    for (auto& v : voices_)
        if (v.clip == clip) out.push_back(v);
    return out;
}

}  // namespace Engine
