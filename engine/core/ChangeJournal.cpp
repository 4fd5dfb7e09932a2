/*
 * Lists each set transform once per epoch by stamping it; Clear advances the epoch, which makes
 * old stamps stale without visiting them.
 */
#include "engine/core/ChangeJournal.h"

#include "engine/core/Transform.h"

namespace Engine {

void ChangeJournal::NoteTransform(Transform* t) {
    if (t->journalEpoch_ == epoch_) return;
    t->journalEpoch_ = epoch_;
    if (transforms_.size() >= kMaxTransforms) {
        overflowed_ = true;
        return;
    }
    transforms_.push_back(t);
}

void ChangeJournal::Clear() {
    transforms_.clear();
    overflowed_ = false;
    ++epoch_;
}

}  // namespace Engine
