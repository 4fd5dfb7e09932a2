#pragma once
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SoundClip.h"

namespace Engine {

struct SoundItemSettings {
    float volume = 1.0f;  // used by Play(itemId) without a volume
    bool loop = false;    // music items loop
};

// Named sound items in named categories over a mixer back-end: per-category volume, play by
// item id with volume, delay and start position, stop with fade, one current music, pause and
// resume of everything. Delays and fades run on the engine clock's unscaled time (frozen while
// paused), stepped at the start of every frame, so a recording back-end gives the same result
// on every run.
class AudioSystem {
public:
    using VoiceId = uint64_t;  // 0: nothing was started

    using ItemSettings = SoundItemSettings;

    // Hooks its frame step into the current world when there is one.
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The current world's audio; made on first use with a silent recording back-end unless one
    // was installed. Lives until the world is torn down. Throws std::logic_error without a world.
    static AudioSystem& Get();
    // Replaces the current world's audio by one over the given back-end (stopping the old one).
    static AudioSystem& Install(std::unique_ptr<AudioBackend> backend);
    // The mixer when a device (or the dummy driver) opens, else the recording back-end.
    static std::unique_ptr<AudioBackend> OpenDefaultBackend();
    // OpenDefaultBackend on a thread of its own: opening a device may take a tenth of a second.
    static std::future<std::unique_ptr<AudioBackend>> OpenDefaultBackendAsync();

    // Moves everything to another back-end: clips are loaded into it and what plays now goes on
    // playing there from where it is.
    void ReplaceBackend(std::unique_ptr<AudioBackend> backend);
    // ReplaceBackend at the first frame after the back-end is ready.
    void UseBackendWhenReady(std::future<std::unique_ptr<AudioBackend>> pending);

    AudioBackend& backend() { return *backend_; }

    // Content. Category names and item ids are unique; items play by id alone.
    void AddCategory(const std::string& name, float volume = 1.0f);
    void AddItem(const std::string& category, const std::string& itemId, const SoundClip& clip,
                 ItemSettings settings = {});
    // An item whose clip is made on first use, or earlier by PrepareInBackground. A maker that
    // throws leaves the item silent.
    void AddItem(const std::string& category, const std::string& itemId, std::function<SoundClip()> make,
                 ItemSettings settings = {});
    // Makes the clips of every item not made yet on a thread of its own; each is loaded at the
    // first frame after it is ready, or at once when played before that.
    void PrepareInBackground();
    std::vector<std::string> CategoryNames() const;
    // The items of a category in the order added; empty for an unknown category.
    std::vector<std::string> CategoryItemIds(const std::string& category) const;
    bool HasCategory(const std::string& name) const;
    bool HasItem(const std::string& itemId) const;

    // Volume of a category in 0..1, applied at once to what plays in it. Unknown names read 0.
    float CategoryVolume(const std::string& category) const;
    void CategoryVolume(const std::string& category, float volume);

    // Effects. Play(itemId) uses the item's own volume, no delay, from the start. A new instance
    // starts on every call. Stop fades every instance of the item out over fadeOut seconds.
    VoiceId Play(const std::string& itemId);
    VoiceId Play(const std::string& itemId, float volume, float delay = 0.0f, float start = 0.0f);
    void Stop(const std::string& itemId, float fadeOut = 0.0f);
    // An instance is started or waiting for its delay, and not being stopped.
    bool IsPlaying(const std::string& itemId) const;

    // Music: one current music. A new one replaces the current one at once; StopMusic with a
    // fade lets the old one fade out while the caller starts the next. From a stop on there is
    // no current music.
    VoiceId PlayMusic(const std::string& itemId, float volume = 1.0f, float delay = 0.0f, float start = 0.0f);
    void StopMusic(float fadeOut = 0.0f);
    bool hasMusic() const { return currentMusicId().has_value(); }
    std::optional<std::string> currentMusicId() const;

    // Pause and resume of all sound at once; delays and fades wait too, and what is played while
    // paused starts on resume. A paused application (a hidden window) pauses sound the same way
    // and resumes only what it paused.
    void PauseAll();
    void ResumeAll();
    bool paused() const { return paused_; }

    // Advances delays and fades by dt seconds. The frame hook calls it with the unscaled delta.
    void Tick(double dt);
    double clock() const { return clock_; }

private:
    struct Item {
        std::string id;
        size_t category;
        AudioBackend::ClipHandle clip;
        double length;
        ItemSettings settings;
        std::shared_ptr<const SoundClip> source;  // kept for a change of back-end
        std::function<SoundClip()> make;         // until made
        std::shared_future<SoundClip> pending;   // being made in the background
    };
    struct Category {
        std::string name;
        float volume;
        std::vector<std::string> items;
    };
    struct Voice {
        VoiceId id;
        const Item* item;
        float volume;
        double startAt;
        double startOffset;
        bool loop;
        AudioBackend::VoiceHandle handle = 0;
        bool started = false;
        bool stopping = false;
        bool dead = false;
        double fadeStart = 0.0;
        double fadeLength = 0.0;
        float fadeFrom = 1.0f;
    };

    Item& Store(const std::string& category, const std::string& itemId, std::unique_ptr<Item> item);
    const Item* Ready(const std::string& itemId);
    void Load(Item& item, SoundClip clip);
    void AdoptReady();
    void AskForWakes();
    VoiceId Schedule(const Item& item, float volume, float delay, float start, bool loop);
    bool StartVoice(Voice& v);
    float Fade(const Voice& v) const;
    float Effective(const Voice& v) const;
    void BeginStop(Voice& v, float fadeOut);
    void StartDue();
    void Sweep();
    bool Alive(const Voice& v) const;
    const Item* Find(const std::string& itemId) const;
    Category* FindCategory(const std::string& name);
    const Category* FindCategory(const std::string& name) const;

    std::unique_ptr<AudioBackend> backend_;
    std::vector<Category> categories_;
    std::unordered_map<std::string, std::unique_ptr<Item>> items_;
    std::vector<Voice> voices_;
    VoiceId nextVoice_ = 1;
    VoiceId music_ = 0;
    bool paused_ = false;
    bool pausedByApp_ = false;
    double clock_ = 0.0;
    int hook_ = 0;
    int pauseListener_ = 0;
    uint64_t world_ = 0;
    std::future<std::unique_ptr<AudioBackend>> pendingBackend_;
    std::future<void> maker_;  // the background clip maker; waited for on destruction
};

}  // namespace Engine
