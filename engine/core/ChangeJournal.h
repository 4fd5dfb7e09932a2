#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class Transform;

// What changed between two drawn frames, for a display that redraws only what moved: the
// transforms that were set, and a count of the other changes that alter a look without showing
// in any renderer's own state (UI widgets and panels note theirs here). A long list stops
// growing and reads as "too much changed".
class ChangeJournal {
public:
    ChangeJournal() = delete;
    static constexpr size_t kMaxTransforms = 32;

    static void NoteTransform(Transform* t);
    static void NoteLook() { ++looks_; }

    // Transforms set since Clear, each once; meaningless once overflowed().
    static const std::vector<Transform*>& transforms() { return transforms_; }
    static bool overflowed() { return overflowed_; }
    static uint64_t looks() { return looks_; }
    // Starts a new list (looks() keeps counting).
    static void Clear();

private:
    static inline std::vector<Transform*> transforms_;
    static inline bool overflowed_ = false;
    static inline uint64_t looks_ = 0;
    static inline uint64_t epoch_ = 1;
    friend class Transform;
};

}  // namespace Engine
