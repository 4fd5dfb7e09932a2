/*
 * Keeps sound items in categories and plays them as voices on a replaceable back-end. A play
 * request goes through Ready, which makes and loads the clip if needed, and Schedule, which starts
 * a voice at once or leaves it waiting in voices_. Tick moves clock_, the one clock behind delays
 * and fades, then adopts finished background work, starts due voices and retires ended ones.
 * Voices are first marked dead and later erased by Sweep, so loops over voices_ can stop them
 * without upsetting the iteration.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/AudioError.h"
#include "engine/audio/MixerBackend.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Engine {
namespace {
std::unique_ptr<AudioSystem> g_audio;  // the current world's; reset when that world is torn down
// Get compares this id with the current world's, so a new world is not served the audio system of
// an earlier one.
uint64_t g_audioWorld = 0;

float Unit(float v) { return v > 0 ? (v < 1 ? v : 1.0f) : 0.0f; }  // NaN reads 0
float NonNegative(float v) { return v > 0 ? v : 0.0f; }
}  // namespace

// Without a world there is no hook, and the clock moves just when Tick is called directly.
AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
    if (!backend_) throw std::invalid_argument("AudioSystem needs a back-end");
    if (World::Exists()) {
        World& w = World::Get();
        world_ = w.id();
        // At the start of the frame, so that what plays during the frame sees this frame's clock.
        hook_ = w.AddPhaseHook(FramePhase::Input, [this] { Tick(Time::unscaledDeltaTime()); });
        pauseListener_ = w.AddPauseListener([this](bool paused) {
            if (paused && !paused_) {
                PauseAll();
                // Remembers that this listener did the pausing: sound already paused through
                // PauseAll stays paused when the app resumes.
                pausedByApp_ = true;
            } else if (!paused && pausedByApp_) {
                pausedByApp_ = false;
                ResumeAll();
            }
        });
    }
}

AudioSystem::~AudioSystem() {
    // The hooks capture this, so they must go before the object does. The id check keeps handles
    // from one world from being used on another.
    if (hook_ && World::Exists() && World::Get().id() == world_) {
        World::Get().RemovePhaseHook(hook_);
        World::Get().RemovePauseListener(pauseListener_);
    }
    // Destruction waits for clips being made in the background, which can take as long as the
    // queued makers need.
    if (maker_.valid()) maker_.wait();
    for (auto& v : voices_)
        if (v.started && !v.dead) backend_->Stop(v.handle);
}

AudioSystem& AudioSystem::Get() {
    World& w = World::Get();
    if (!g_audio || g_audioWorld != w.id()) return Install(std::make_unique<RecordingBackend>());
    return *g_audio;
}

AudioSystem& AudioSystem::Install(std::unique_ptr<AudioBackend> backend) {
    World& w = World::Get();
    // The old system goes first, so its voices are stopped and its hooks removed before the new
    // one registers.
    g_audio.reset();
    g_audio = std::make_unique<AudioSystem>(std::move(backend));
    g_audioWorld = w.id();
    uint64_t id = w.id();
    // Captures the id and not the object: after two installs in one world, the second hook to run
    // finds g_audio empty and does nothing.
    w.AddTeardownHook([id] {
        if (g_audio && g_audioWorld == id) g_audio.reset();
    });
    return *g_audio;
}

std::unique_ptr<AudioBackend> AudioSystem::OpenDefaultBackend() {
    try {
        return MixerBackend::Open();
    } catch (const AudioError& e) {
        Log::Warning(std::string("Sound is off: ") + e.what());
        return std::make_unique<RecordingBackend>();
    }
}

std::future<std::unique_ptr<AudioBackend>> AudioSystem::OpenDefaultBackendAsync() {
    return std::async(std::launch::async, [] { return OpenDefaultBackend(); });
}

void AudioSystem::UseBackendWhenReady(std::future<std::unique_ptr<AudioBackend>> pending) {
    pendingBackend_ = std::move(pending);
    AdoptReady();
}

// Carries clips and voices over to another back-end. Clips are loaded first because voices restart
// from the new clip handles. Voices still waiting are skipped, as they read the handle when they
// start.
void AudioSystem::ReplaceBackend(std::unique_ptr<AudioBackend> next) {
    if (!next) return;
    for (auto& [id, item] : items_)
        if (item->clip && item->source) item->clip = next->LoadShared(item->source);
    for (auto& v : voices_) {
        if (!v.started || v.dead) continue;
        bool alive = backend_->IsPlaying(v.handle);
        backend_->Stop(v.handle);
        // A voice begun 1 second into its clip at clock 10 stands at 5.5 when the clock reads
        // 14.5; looping a clip of 2 seconds, it resumes at 1.5.
        double at = v.startOffset + (clock_ - v.startAt);
        double length = v.item->length;
        if (v.loop && length > 0) at = std::fmod(at, length);
        if (!alive || (!v.loop && at >= length)) {
            v.dead = true;
            continue;
        }
        v.handle = next->Start(v.item->clip, v.loop, at, Effective(v));
        if (!v.handle) v.dead = true;
    }
    backend_ = std::move(next);
    // The new back-end has not heard of a pause made earlier.
    if (paused_) backend_->PauseAll();
    backend_->Advance(clock_);
    Sweep();
}

// ---- content ----

void AudioSystem::AddCategory(const std::string& name, float volume) {
    if (name.empty()) throw AudioError("a sound category needs a name");
    if (FindCategory(name)) throw AudioError("sound category '" + name + "' exists already");
    categories_.push_back({name, Unit(volume), {}});
}

void AudioSystem::AddItem(const std::string& category, const std::string& itemId, const SoundClip& clip,
                          ItemSettings settings) {
    Category* c = FindCategory(category);
    if (!c) throw AudioError("unknown sound category '" + category + "'");
    if (itemId.empty()) throw AudioError("a sound item needs an id");
    if (items_.count(itemId)) throw AudioError("sound item '" + itemId + "' exists already");
    auto item = std::make_unique<Item>();
    item->settings = settings;
    Load(Store(category, itemId, std::move(item)), clip);
}

// The maker does not run here but on first use, or on another thread through PrepareInBackground,
// so it must be able to work there.
void AudioSystem::AddItem(const std::string& category, const std::string& itemId, std::function<SoundClip()> make,
                          ItemSettings settings) {
    if (!make) throw AudioError("sound item '" + itemId + "' needs a clip maker");
    auto item = std::make_unique<Item>();
    item->settings = settings;
    item->make = std::move(make);
    Store(category, itemId, std::move(item));
}

// Items live behind unique_ptr, so the returned reference and the item pointers held by voices
// survive later additions. An item must outlast its voices.
AudioSystem::Item& AudioSystem::Store(const std::string& category, const std::string& itemId,
                                      std::unique_ptr<Item> item) {
    Category* c = FindCategory(category);
    if (!c) throw AudioError("unknown sound category '" + category + "'");
    if (itemId.empty()) throw AudioError("a sound item needs an id");
    if (items_.count(itemId)) throw AudioError("sound item '" + itemId + "' exists already");
    item->id = itemId;
    // An index, because adding a category may reallocate the list and leave a pointer dangling.
    item->category = static_cast<size_t>(c - categories_.data());
    item->settings.volume = Unit(item->settings.volume);
    c->items.push_back(itemId);
    return *items_.emplace(itemId, std::move(item)).first->second;
}

// Marks the item as made by clearing make and pending. The samples stay in source so that
// ReplaceBackend can load them again. The length is read first, since the clip is then moved from.
void AudioSystem::Load(Item& item, SoundClip clip) {
    item.length = clip.length();
    auto source = std::make_shared<const SoundClip>(std::move(clip));
    item.clip = backend_->LoadShared(source);
    item.source = std::move(source);
    item.make = nullptr;
    item.pending = {};
}

// Returns the item with its clip loaded, or null. A clip being made in the background is waited
// for; otherwise the maker runs on the calling thread. After a failure both sources are cleared,
// so the maker is not retried and later plays return 0.
const AudioSystem::Item* AudioSystem::Ready(const std::string& itemId) {
    if (!Find(itemId)) return nullptr;
    Item& item = *items_.at(itemId);
    if (item.make || item.pending.valid()) {
        try {
            Load(item, item.pending.valid() ? item.pending.get() : item.make());
        } catch (const std::exception& e) {
            Log::Error("Sound item '" + itemId + "' could not be made: " + e.what());
            item.make = nullptr;
            item.pending = {};
        }
    }
    return item.clip ? &item : nullptr;
}

void AudioSystem::PrepareInBackground() {
    // maker_ stays valid after its job ends, so a second call starts nothing; items added later
    // are made on first use.
    if (maker_.valid()) return;
    std::vector<std::pair<std::function<SoundClip()>, std::promise<SoundClip>>> jobs;
    for (auto& [id, item] : items_)
        if (item->make && !item->pending.valid()) {
            jobs.emplace_back(item->make, std::promise<SoundClip>());
            item->pending = jobs.back().second.get_future().share();
        }
    if (jobs.empty()) return;
    maker_ = std::async(std::launch::async, [jobs = std::move(jobs)]() mutable {
        for (auto& job : jobs) {
            // The promise goes out of scope once kept, so the made clip lives only as long as
            // the item still waits for it, not as long as this finished job is remembered.
            auto make = std::move(job.first);
            auto promise = std::move(job.second);
            try {
                promise.set_value(make());
            } catch (...) {
                // The exception travels through the future and is logged by Ready, and the
                // remaining jobs still run.
                promise.set_exception(std::current_exception());
            }
        }
    });
}

void AudioSystem::AdoptReady() {
    using namespace std::chrono_literals;
    // Polls without blocking. The back-end comes before the clips, so a clip finished in the same
    // frame is loaded just once, into the new back-end.
    if (pendingBackend_.valid() && pendingBackend_.wait_for(0s) == std::future_status::ready)
        ReplaceBackend(pendingBackend_.get());
    for (auto& [id, item] : items_)
        if (item->pending.valid() && item->pending.wait_for(0s) == std::future_status::ready) Ready(id);
}

void AudioSystem::AskForWakes() {
    if (!World::Exists() || World::Get().id() != world_) return;
    World& w = World::Get();
    double now = Time::unscaledTimeAsDouble();
    // Work on other threads cannot wake the loop: look again a few times a second until it is done.
    bool waiting = pendingBackend_.valid();
    for (auto& [id, item] : items_) waiting = waiting || item->pending.valid();
    if (waiting) w.WakeAt(now + 0.05);
    if (paused_) return;
    for (auto& v : voices_) {
        if (v.dead) continue;
        // With startAt 12 and the clock at 11.2, the loop is woken in 0.8 seconds.
        if (!v.started) w.WakeAt(now + std::max(0.0, v.startAt - clock_));
        else if (v.stopping) w.KeepAwake();  // the fade sets the volume frame by frame
    }
}


std::vector<std::string> AudioSystem::CategoryNames() const {
    std::vector<std::string> out;
    for (auto& c : categories_) out.push_back(c.name);
    return out;
}

std::vector<std::string> AudioSystem::CategoryItemIds(const std::string& category) const {
    const Category* c = FindCategory(category);
    return c ? c->items : std::vector<std::string>{};
}

bool AudioSystem::HasCategory(const std::string& name) const { return FindCategory(name) != nullptr; }
bool AudioSystem::HasItem(const std::string& itemId) const { return items_.count(itemId) != 0; }

float AudioSystem::CategoryVolume(const std::string& category) const {
    const Category* c = FindCategory(category);
    return c ? c->volume : 0.0f;
}

void AudioSystem::CategoryVolume(const std::string& category, float volume) {
    Category* c = FindCategory(category);
    if (!c) {
        Log::Warning("Unknown sound category: " + category);
        return;
    }
    c->volume = Unit(volume);
    size_t index = static_cast<size_t>(c - categories_.data());
    // Reaches started voices at once; waiting ones pick up the category volume when they start.
    for (auto& v : voices_)
        if (v.started && !v.dead && v.item->category == index) backend_->SetVolume(v.handle, Effective(v));
}

// ---- playing ----

AudioSystem::VoiceId AudioSystem::Play(const std::string& itemId) {
    const Item* item = Ready(itemId);
    if (!item) return 0;
    return Schedule(*item, item->settings.volume, 0.0f, 0.0f, item->settings.loop);
}

// The given volume replaces the item's own instead of scaling it: 0.5 in a category at 0.8 is sent
// to the back-end as 0.4.
AudioSystem::VoiceId AudioSystem::Play(const std::string& itemId, float volume, float delay, float start) {
    const Item* item = Ready(itemId);
    if (!item) return 0;
    return Schedule(*item, Unit(volume), delay, start, item->settings.loop);
}

void AudioSystem::Stop(const std::string& itemId, float fadeOut) {
    for (auto& v : voices_)
        if (!v.dead && v.item->id == itemId) BeginStop(v, fadeOut);
    Sweep();
}

// A voice waiting out its delay counts as playing; one that is fading out does not.
bool AudioSystem::IsPlaying(const std::string& itemId) const {
    for (auto& v : voices_)
        if (v.item->id == itemId && Alive(v) && !v.stopping) return true;
    return false;
}

AudioSystem::VoiceId AudioSystem::PlayMusic(const std::string& itemId, float volume, float delay, float start) {
    // Checked before StopMusic, so an unknown or failed item leaves the present music running.
    const Item* item = Ready(itemId);
    if (!item) return 0;
    StopMusic(0.0f);
    VoiceId id = Schedule(*item, Unit(volume), delay, start, item->settings.loop);
    music_ = id;
    return id;
}

void AudioSystem::StopMusic(float fadeOut) {
    for (auto& v : voices_)
        if (v.id == music_ && !v.dead) BeginStop(v, fadeOut);
    // Cleared even while the old voice fades, so fading music is no longer the current music.
    music_ = 0;
    Sweep();
}

std::optional<std::string> AudioSystem::currentMusicId() const {
    if (!music_) return std::nullopt;
    for (auto& v : voices_)
        if (v.id == music_ && Alive(v) && !v.stopping) return v.item->id;
    return std::nullopt;
}

void AudioSystem::PauseAll() {
    if (paused_) return;
    paused_ = true;
    backend_->PauseAll();
}

// Voices scheduled during the pause, even without a delay, start here. Sweep then drops those that
// got no voice.
void AudioSystem::ResumeAll() {
    if (!paused_) return;
    paused_ = false;
    backend_->ResumeAll();
    StartDue();
    Sweep();
}

// The clock moves first, so the back-end swap, due starts and fades below share one time. While
// paused it stands still, which freezes delays and fades, but background work is still adopted.
void AudioSystem::Tick(double dt) {
    if (!paused_ && dt > 0) clock_ += dt;
    AdoptReady();
    backend_->Advance(clock_);
    if (paused_) {
        AskForWakes();
        return;
    }
    StartDue();
    for (auto& v : voices_) {
        if (v.dead || !v.started) continue;
        if (!backend_->IsPlaying(v.handle)) {
            v.dead = true;  // ended by itself
        } else if (v.stopping) {
            if (clock_ - v.fadeStart >= v.fadeLength) {
                backend_->Stop(v.handle);
                v.dead = true;
            } else {
                backend_->SetVolume(v.handle, Effective(v));
            }
        }
    }
    Sweep();
    AskForWakes();
}

// ---- internals ----

AudioSystem::VoiceId AudioSystem::Schedule(const Item& item, float volume, float delay, float start, bool loop) {
    double offset = NonNegative(start);
    if (offset > 0 && item.length > 0) {
        // Starting 5 seconds into a clip of 2 seconds means 1 second into it when looping, and
        // nothing to play otherwise.
        if (loop) offset = std::fmod(offset, item.length);
        else if (offset >= item.length) return 0;  // nothing left to hear
    }
    Voice v{nextVoice_++, &item, volume, clock_ + NonNegative(delay), offset, loop};
    // Started before it joins voices_, so a sound that finds no free voice leaves no entry behind.
    if (!paused_ && !(delay > 0)) {
        if (!StartVoice(v)) return 0;
    }
    voices_.push_back(v);
    return v.id;
}

bool AudioSystem::StartVoice(Voice& v) {
    v.started = true;
    v.handle = backend_->Start(v.item->clip, v.loop, v.startOffset, Effective(v));
    if (!v.handle) v.dead = true;  // no free voice: the sound is dropped, as mixers do
    return v.handle != 0;
}

void AudioSystem::StartDue() {
    for (auto& v : voices_)
        if (!v.dead && !v.started && clock_ >= v.startAt) StartVoice(v);
}

float AudioSystem::Fade(const Voice& v) const {
    if (!v.stopping) return 1.0f;
    if (v.fadeLength <= 0) return 0.0f;
    double t = (clock_ - v.fadeStart) / v.fadeLength;
    return Unit(static_cast<float>(v.fadeFrom * (1.0 - t)));
}

float AudioSystem::Effective(const Voice& v) const {
    return Unit(v.volume * categories_[v.item->category].volume * Fade(v));
}

// Voices not yet started are dropped at once, and so is any voice when fadeOut is zero, negative
// or NaN. Callers run Sweep afterwards.
void AudioSystem::BeginStop(Voice& v, float fadeOut) {
    if (!v.started || !(fadeOut > 0)) {
        if (v.started) backend_->Stop(v.handle);
        v.dead = true;
        return;
    }
    // Read before the fade fields change: stopping a voice that has faded to 0.6 starts the new
    // fade from 0.6 instead of jumping to full volume.
    v.fadeFrom = Fade(v);
    v.fadeStart = clock_;
    v.fadeLength = fadeOut;
    v.stopping = true;
}

void AudioSystem::Sweep() {
    // Erasing shifts the remaining voices, so no reference into voices_ may be kept across this
    // call.
    std::erase_if(voices_, [](const Voice& v) { return v.dead; });
}

bool AudioSystem::Alive(const Voice& v) const {
    if (v.dead) return false;
    return !v.started || backend_->IsPlaying(v.handle);
}

const AudioSystem::Item* AudioSystem::Find(const std::string& itemId) const {
    auto it = items_.find(itemId);
    if (it == items_.end()) {
        Log::Warning("Sound item not found: " + itemId);
        return nullptr;
    }
    return it->second.get();
}

// The pointer holds until the next AddCategory, which may move the list.
AudioSystem::Category* AudioSystem::FindCategory(const std::string& name) {
    for (auto& c : categories_)
        if (c.name == name) return &c;
    return nullptr;
}

const AudioSystem::Category* AudioSystem::FindCategory(const std::string& name) const {
    for (auto& c : categories_)
        if (c.name == name) return &c;
    return nullptr;
}

}  // namespace Engine
