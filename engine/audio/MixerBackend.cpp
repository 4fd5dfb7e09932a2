#include "engine/audio/MixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioError.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {
bool g_open = false;  // SDL2_mixer has one device per process

bool TryOpen(const MixerBackend::Options& o, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    // No changes allowed: the mixer works in the format asked for, and SDL converts its output.
    if (Mix_OpenAudioDevice(o.frequency, AUDIO_S16SYS, o.channels, o.chunkSize, nullptr, 0) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

int ToMixVolume(float v) {
    if (!(v > 0)) return 0;
    return std::min(MIX_MAX_VOLUME, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
}
}  // namespace

std::unique_ptr<MixerBackend> MixerBackend::Open() { return Open(Options{}); }

std::unique_ptr<MixerBackend> MixerBackend::Open(const Options& options) {
    if (g_open) throw AudioError("the audio device is already open");
    std::unique_ptr<MixerBackend> m(new MixerBackend());
    std::string error;
    if (!TryOpen(options, error)) {
        Log::Warning("No audio device (" + error + "); using the silent dummy driver");
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!TryOpen(options, error)) throw AudioError("cannot open audio, even on the dummy driver: " + error);
        m->fallback_ = true;
    }
    g_open = true;
    const char* drv = SDL_GetCurrentAudioDriver();
    m->driver_ = drv ? drv : "";
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    m->deviceRate_ = freq;
    m->deviceFormat_ = format;
    m->deviceChannels_ = channels;
    m->frameBytes_ = std::max(1, static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels);
    int voices = std::max(1, options.voices);
    Mix_AllocateChannels(voices);
    m->channelVoice_.assign(static_cast<size_t>(voices), 0);
    return m;
}

MixerBackend::~MixerBackend() {
    Mix_HaltChannel(-1);
    for (auto& [h, v] : voices_)
        if (v.head) Mix_FreeChunk(v.head);
    voices_.clear();
    for (auto& [h, c] : clips_)
        if (c.chunk) Mix_FreeChunk(c.chunk);
    clips_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
}

namespace {
bool Playable(const SoundClip& clip) {
    if (clip.channels < 1 || clip.channels > 8 || clip.sampleRate <= 0 || clip.samples.empty()) {
        Log::Error("Sound clip '" + clip.name + "' has no playable samples");
        return false;
    }
    return true;
}
}  // namespace

AudioBackend::ClipHandle MixerBackend::LoadShared(std::shared_ptr<const SoundClip> clip) {
    if (!clip || !Playable(*clip)) return 0;
    if (deviceFormat_ != AUDIO_S16SYS || clip->sampleRate != deviceRate_ || clip->channels != deviceChannels_)
        return Load(*clip);
    const std::string name = clip->name;
    Loaded l;
    l.pcm = reinterpret_cast<const unsigned char*>(clip->samples.data());
    l.bytes = clip->samples.size() * sizeof(int16_t);
    l.bytes -= l.bytes % static_cast<size_t>(frameBytes_);
    l.shared = std::move(clip);
    return Keep(std::move(l), name);
}

AudioBackend::ClipHandle MixerBackend::Load(const SoundClip& clip) {
    if (!Playable(clip)) return 0;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.channels), clip.sampleRate, deviceFormat_,
                          static_cast<Uint8>(deviceChannels_), deviceRate_) < 0) {
        Log::Error("Sound clip '" + clip.name + "' cannot be converted: " + SDL_GetError());
        return 0;
    }
    size_t inBytes = clip.samples.size() * sizeof(int16_t);
    Loaded l;
    l.converted.resize(inBytes * static_cast<size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(l.converted.data(), clip.samples.data(), inBytes);
    cvt.buf = l.converted.data();
    cvt.len = static_cast<int>(inBytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Log::Error("Sound clip '" + clip.name + "' cannot be converted: " + SDL_GetError());
        return 0;
    }
    size_t outBytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : inBytes;
    outBytes -= outBytes % static_cast<size_t>(frameBytes_);
    l.converted.resize(outBytes);
    l.converted.shrink_to_fit();
    l.pcm = l.converted.data();
    l.bytes = l.converted.size();
    return Keep(std::move(l), clip.name);
}

AudioBackend::ClipHandle MixerBackend::Keep(Loaded l, const std::string& name) {
    // The mixer only reads a chunk's samples; it takes a writable pointer all the same.
    l.chunk = Mix_QuickLoad_RAW(const_cast<unsigned char*>(l.pcm), static_cast<Uint32>(l.bytes));
    if (!l.chunk) {
        Log::Error("Sound clip '" + name + "' cannot be loaded: " + Mix_GetError());
        return 0;
    }
    ClipHandle h = next_++;
    clips_.emplace(h, std::move(l));
    return h;
}

void MixerBackend::Unload(ClipHandle clip) {
    auto it = clips_.find(clip);
    if (it == clips_.end()) return;
    for (auto v = voices_.begin(); v != voices_.end();) {
        if (v->second.clip == clip) {
            Release(v->second);
            v = voices_.erase(v);
        } else {
            ++v;
        }
    }
    Mix_FreeChunk(it->second.chunk);
    clips_.erase(it);
}

AudioBackend::VoiceHandle MixerBackend::Start(ClipHandle clip, bool loop, double startSeconds, float volume) {
    auto it = clips_.find(clip);
    if (it == clips_.end()) return 0;
    Loaded& l = it->second;
    Voice v;
    v.clip = clip;
    Mix_Chunk* play = l.chunk;
    if (startSeconds > 0) {
        size_t offset = static_cast<size_t>(startSeconds * deviceRate_) * static_cast<size_t>(frameBytes_);
        if (offset >= l.bytes) return 0;
        v.head = Mix_QuickLoad_RAW(const_cast<unsigned char*>(l.pcm) + offset, static_cast<Uint32>(l.bytes - offset));
        if (!v.head) return 0;
        play = v.head;
        v.loopAfterHead = loop;  // the rest of the first pass, then the whole clip on repeat
    }
    int ch = Mix_PlayChannel(-1, play, loop && !v.head ? -1 : 0);
    if (ch < 0 || ch >= static_cast<int>(channelVoice_.size())) {
        if (v.head) Mix_FreeChunk(v.head);
        return 0;
    }
    Mix_Volume(ch, ToMixVolume(volume));
    v.channel = ch;
    // A channel taken over ends whatever voice held it before.
    if (auto old = channelVoice_[static_cast<size_t>(ch)]; old) {
        if (auto o = voices_.find(old); o != voices_.end()) {
            if (o->second.head) Mix_FreeChunk(o->second.head);
            voices_.erase(o);
        }
    }
    VoiceHandle h = next_++;
    channelVoice_[static_cast<size_t>(ch)] = h;
    voices_.emplace(h, v);
    return h;
}

void MixerBackend::SetVolume(VoiceHandle voice, float volume) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) Mix_Volume(it->second.channel, ToMixVolume(volume));
}

void MixerBackend::Release(Voice& v) {
    if (v.channel >= 0 && channelVoice_[static_cast<size_t>(v.channel)] != 0) {
        Mix_HaltChannel(v.channel);
        channelVoice_[static_cast<size_t>(v.channel)] = 0;
    }
    if (v.head) Mix_FreeChunk(v.head);  // halted above, so no channel still reads it
    v.head = nullptr;
}

void MixerBackend::Stop(VoiceHandle voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    Release(it->second);
    voices_.erase(it);
}

bool MixerBackend::IsPlaying(VoiceHandle voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    return it->second.loopAfterHead || Mix_Playing(it->second.channel) != 0;
}

void MixerBackend::PauseAll() { Mix_Pause(-1); }
void MixerBackend::ResumeAll() { Mix_Resume(-1); }

void MixerBackend::Advance(double /*clock*/) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (Mix_Playing(v.channel) != 0) {
            ++it;
            continue;
        }
        if (v.loopAfterHead) {
            // The offset pass ended: free it and repeat the whole clip on the same channel.
            Mix_FreeChunk(v.head);
            v.head = nullptr;
            v.loopAfterHead = false;
            int vol = Mix_Volume(v.channel, -1);
            auto c = clips_.find(v.clip);
            if (c != clips_.end() && Mix_PlayChannel(v.channel, c->second.chunk, -1) >= 0) {
                Mix_Volume(v.channel, vol);
                ++it;
                continue;
            }
        }
        channelVoice_[static_cast<size_t>(v.channel)] = 0;
        if (v.head) Mix_FreeChunk(v.head);
        it = voices_.erase(it);
    }
}

}  // namespace Engine
