/*
 * Plays loaded clips by mixing a fixed set of voices into SDL's output on SDL's audio thread. Load
 * and LoadShared bring a clip into the mixer's format and give it a handle; Start points a free
 * voice at those samples, Mix moves the voice on block by block, and Advance frees it once it has
 * ended. While the device runs, the voices and the tap are touched only under the device lock. Mix
 * never looks at the clip table, so that needs no such lock.
 */
#include "engine/audio/MixerBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioError.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {
bool g_open = false;  // one mixer per process, as the game has one device

constexpr int kMaxVolume = SDL_MIX_MAXVOLUME;

// On success the audio subsystem stays initialised until the destructor gives it back. A failed
// open undoes the init here, so that a second call starts the subsystem afresh.
bool TryOpen(const MixerBackend::Options& o, SDL_AudioCallback mix, void* self, SDL_AudioDeviceID& device,
             std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = o.frequency;
    want.format = AUDIO_S16SYS;
    want.channels = static_cast<Uint8>(std::clamp(o.channels, 1, 8));
    want.samples = static_cast<Uint16>(std::clamp(o.chunkSize, 64, 8192));
    want.callback = mix;
    want.userdata = self;
    // No changes allowed: the mixer works in the format asked for, and SDL converts its output.
    SDL_AudioSpec have{};
    // The null name asks for the default device. It opens paused, so Mix does not run until Open
    // unpauses it.
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

// Written as !(v > 0) so that NaN also becomes silence. 0.5 gives 64, and anything above 1 stays
// at 128.
int ToVolume(float v) {
    if (!(v > 0)) return 0;
    return std::min(kMaxVolume, static_cast<int>(std::lround(v * kMaxVolume)));
}

// Holds the audio thread off the voices while main-thread code changes them.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID d) : d_(d) { SDL_LockAudioDevice(d_); }
    ~DeviceLock() { SDL_UnlockAudioDevice(d_); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID d_;
};
}  // namespace

std::unique_ptr<MixerBackend> MixerBackend::Open() { return Open(Options{}); }

std::unique_ptr<MixerBackend> MixerBackend::Open(const Options& options) {
    if (g_open) throw AudioError("the audio device is already open");
    std::unique_ptr<MixerBackend> m(new MixerBackend());
    // Fixed before the device starts calling Mix.
    m->voices_.resize(static_cast<size_t>(std::max(1, options.voices)));
    m->rate_ = options.frequency;
    // Clamped just as in TryOpen, so that frameBytes_ fits the stream Mix has to fill: 2 bytes for
    // mono, 4 for stereo.
    m->channels_ = std::clamp(options.channels, 1, 8);
    m->frameBytes_ = sizeof(int16_t) * static_cast<size_t>(m->channels_);
    std::string error;
    SDL_AudioDeviceID device = 0;
    if (!TryOpen(options, &MixerBackend::Mix, m.get(), device, error)) {
        Log::Warning("No audio device (" + error + "); using the silent dummy driver");
        // SDL reads this variable when the audio subsystem starts, so it must be set before the
        // second TryOpen. It stays set for the whole process.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!TryOpen(options, &MixerBackend::Mix, m.get(), device, error))
            throw AudioError("cannot open audio, even on the dummy driver: " + error);
        m->fallback_ = true;
    }
    g_open = true;
    m->device_ = device;
    const char* drv = SDL_GetCurrentAudioDriver();
    m->driver_ = drv ? drv : "";
    SDL_PauseAudioDevice(device, 0);
    return m;
}

MixerBackend::~MixerBackend() {
    if (device_ == 0) return;  // never opened
    // Closing waits for the audio thread, so nothing reads the clips after this.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
}

// SDL holds the device lock during this call, so none is taken here, and anything slow in it
// delays the sound.
void MixerBackend::Mix(void* self, uint8_t* stream, int len) {
    auto* m = static_cast<MixerBackend*>(self);
    std::memset(stream, 0, static_cast<size_t>(len));  // silence in signed 16-bit
    const size_t want = static_cast<size_t>(len);
    for (Voice& v : m->voices_) {
        if (!v.handle || v.paused || v.ended) continue;
        size_t done = 0;
        while (done < want && !v.ended) {
            // Never 0, as Keep refuses empty clips and Start keeps at below bytes; otherwise a
            // looping voice would spin here forever. A looping 300-byte clip fills a 1024-byte
            // block in pieces of 300, 300, 300 and 124.
            const size_t n = std::min(want - done, v.bytes - v.at);
            // A voice at volume 0 skips the mixing but still moves on, so it is in the right place
            // when its volume is raised.
            if (v.volume > 0)
                SDL_MixAudioFormat(stream + done, v.pcm + v.at, AUDIO_S16SYS, static_cast<Uint32>(n), v.volume);
            done += n;
            v.at += n;
            if (v.at >= v.bytes) {
                // The rest of a first pass that began part-way, then the whole clip again.
                if (v.loop)
                    v.at = 0;
                else
                    v.ended = true;
            }
        }
    }
    if (m->tap_) m->tap_(reinterpret_cast<const int16_t*>(stream), want / sizeof(int16_t));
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
    if (clip->sampleRate != rate_ || clip->channels != channels_) return Load(*clip);
    Loaded l;
    l.pcm = reinterpret_cast<const unsigned char*>(clip->samples.data());
    l.bytes = clip->samples.size() * sizeof(int16_t);
    // Drops a trailing partial frame: seven stereo samples are 14 bytes, of which 12 are kept. If
    // nothing is left, Keep returns 0.
    l.bytes -= l.bytes % frameBytes_;
    l.shared = std::move(clip);
    return Keep(std::move(l));
}

AudioBackend::ClipHandle MixerBackend::Load(const SoundClip& clip) {
    if (!Playable(clip)) return 0;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.channels), clip.sampleRate, AUDIO_S16SYS,
                          static_cast<Uint8>(channels_), rate_) < 0) {
        Log::Error("Sound clip '" + clip.name + "' cannot be converted: " + SDL_GetError());
        return 0;
    }
    size_t inBytes = clip.samples.size() * sizeof(int16_t);
    Loaded l;
    // SDL converts in place and the data may grow on the way, so the buffer is len_mult times the
    // input; len_cvt then tells how much of it is the result.
    l.converted.resize(inBytes * static_cast<size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(l.converted.data(), clip.samples.data(), inBytes);
    cvt.buf = l.converted.data();
    cvt.len = static_cast<int>(inBytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Log::Error("Sound clip '" + clip.name + "' cannot be converted: " + SDL_GetError());
        return 0;
    }
    size_t outBytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : inBytes;
    outBytes -= outBytes % frameBytes_;
    if (outBytes == 0) {
        Log::Error("Sound clip '" + clip.name + "' has no playable samples");
        return 0;
    }
    l.converted.resize(outBytes);
    l.converted.shrink_to_fit();
    l.pcm = l.converted.data();
    l.bytes = l.converted.size();
    return Keep(std::move(l));
}

// The counter also numbers voices and starts at 1, so 0 can mean failure. Moving a Loaded leaves
// its sample buffer where it is, so pcm stays valid in the map.
AudioBackend::ClipHandle MixerBackend::Keep(Loaded l) {
    if (l.bytes == 0) return 0;
    ClipHandle h = next_++;
    clips_.emplace(h, std::move(l));
    return h;
}

void MixerBackend::Unload(ClipHandle clip) {
    auto it = clips_.find(clip);
    if (it == clips_.end()) return;
    {
        // Voices on this clip are cleared before its samples go; the other way round, Mix could
        // read freed memory.
        DeviceLock lock(device_);
        for (Voice& v : voices_)
            if (v.handle && v.clip == clip) v = Voice();
    }
    clips_.erase(it);
}

// The caller must hold the device lock for as long as it uses the returned pointer.
MixerBackend::Voice* MixerBackend::Find(VoiceHandle voice) {
    if (voice == 0) return nullptr;
    for (Voice& v : voices_)
        if (v.handle == voice) return &v;
    return nullptr;
}

const MixerBackend::Voice* MixerBackend::Find(VoiceHandle voice) const {
    return const_cast<MixerBackend*>(this)->Find(voice);
}

AudioBackend::VoiceHandle MixerBackend::Start(ClipHandle clip, bool loop, double startSeconds, float volume) {
    auto it = clips_.find(clip);
    if (it == clips_.end()) return 0;
    const Loaded& l = it->second;
    size_t offset = 0;
    if (startSeconds > 0) {
        // Cut to a whole frame to keep the channels aligned: 0.5 s at 22050 Hz mono is byte 22050.
        // A start at or past the end is refused, even for a looping clip.
        offset = static_cast<size_t>(startSeconds * rate_) * frameBytes_;
        if (offset >= l.bytes) return 0;
    }
    DeviceLock lock(device_);
    // A free voice, or one whose sound has ended and not been collected yet.
    auto slot = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.handle || v.ended; });
    if (slot == voices_.end()) return 0;
    Voice v;
    v.handle = next_++;
    v.clip = clip;
    v.pcm = l.pcm;
    v.bytes = l.bytes;
    v.at = offset;
    v.loop = loop;
    v.volume = ToVolume(volume);
    *slot = v;
    return v.handle;
}

void MixerBackend::SetVolume(VoiceHandle voice, float volume) {
    DeviceLock lock(device_);
    if (Voice* v = Find(voice)) v->volume = ToVolume(volume);
}

void MixerBackend::Stop(VoiceHandle voice) {
    DeviceLock lock(device_);
    if (Voice* v = Find(voice)) *v = Voice();
}

bool MixerBackend::IsPlaying(VoiceHandle voice) const {
    DeviceLock lock(device_);
    const Voice* v = Find(voice);
    return v && !v->ended;
}

// The flag sits on the voices while the device runs on, so a voice started after this call is not
// held.
void MixerBackend::PauseAll() {
    DeviceLock lock(device_);
    for (Voice& v : voices_) v.paused = v.handle != 0;
}

void MixerBackend::ResumeAll() {
    DeviceLock lock(device_);
    for (Voice& v : voices_) v.paused = false;
}

// The clock is not needed, since Mix moves voices on by the samples it has played.
void MixerBackend::Advance(double /*clock*/) {
    DeviceLock lock(device_);
    for (Voice& v : voices_)
        if (v.handle && v.ended) v = Voice();
}

void MixerBackend::SetTap(Tap tap) {
    DeviceLock lock(device_);
    tap_ = std::move(tap);
}

}  // namespace Engine
