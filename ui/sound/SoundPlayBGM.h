#pragma once
#include "engine/core/Object.h"
#include "ui/sound/EnumNameTable.h"
#include "ui/sound/SoundPlayMultiBase.h"

namespace Tavix {

template <class T = void>
class SoundPlayBGM;

// Settings of the music players.
template <>
class SoundPlayBGM<void> : public SoundPlayMultiBase<void> {
public:
    // Seconds the old music fades out over when another one starts.
    float fadeOut = 0.0f;
    bool autoPlay = false;
    // Row of `items` played when the component is created (with autoPlay).
    int autoPlayTargetIndex = 0;
};

// The music player keyed by an enumeration; `instance` is the one created last for T. Another
// key's music fades the current one out while it starts; the same music never restarts.
template <class T>
class SoundPlayBGM : public SoundPlayBGM<void> {
public:
    static SoundPlayBGM* instance() { return instance_.get(); }

    std::map<T, SoundItemInfo> table;
    T autoPlayTarget{};

    void PrepareTable() override {
        table = BuildTable<T>([](const std::string& k) {
            auto v = ParseEnumName<T>(k);
            if (!v) throw InvalidCastException("'" + k + "' names no member of " + TypeNameOf<T>::shortName());
            return *v;
        });
        autoPlayResolved_ = false;
        if (!AutoPlays()) return;
        // A skipped row has no key to play.
        if (auto v = ParseEnumName<T>(items[static_cast<size_t>(autoPlayTargetIndex)].key)) {
            autoPlayTarget = *v;
            autoPlayResolved_ = true;
        }
    }
    void OnAwake() override {
        instance_ = this;
        if (AutoPlays() && autoPlayResolved_) Play(autoPlayTarget);
    }

    void Play(const T& key) {
        auto it = table.find(key);
        if (it == table.end()) return;
        const SoundItemInfo& item = it->second;
        // Stops even while music is switched off: a request for other music silences the old one.
        if (SoundUtil::IsPlayingMusic() && !SoundUtil::IsPlaying(item)) SoundUtil::StopMusic(fadeOut);
        if (!SoundUtil::IsPlaying(item)) SoundUtil::Play(item);
    }
    void Stop(const T& key, float fade) {
        if (auto it = table.find(key); it != table.end()) SoundUtil::Stop(it->second, fade);
    }

private:
    bool AutoPlays() const {
        return autoPlay && autoPlayTargetIndex >= 0 && autoPlayTargetIndex < static_cast<int>(items.size());
    }
    bool autoPlayResolved_ = false;
    static inline Engine::Ref<SoundPlayBGM> instance_;
};

}  // namespace Tavix
