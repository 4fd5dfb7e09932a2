/*
 * Ties a PrefStore batch to a scope: the constructor begins it, and Commit, Cancel or the
 * destructor ends it once through End, with open_ guarding against a second end.
 */
#include "engine/storage/PrefBatch.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"

namespace Engine {

// Current() must run before generation() is read, since it may install a store and raise the
// count; the member order in the class ensures this.
PrefBatch::PrefBatch()
    : store_(&PrefStore::Current()), generation_(PrefStore::generation()), exceptions_(std::uncaught_exceptions()) {
    store_->BeginBatch();
}

PrefBatch::~PrefBatch() {
    if (!open_) return;
    // Comparing counts lets a batch opened inside a destructor during unwinding still commit
    // normally.
    bool unwinding = std::uncaught_exceptions() > exceptions_;
    if (unwinding) Log::Error("Preference store: an action failed part way; none of its changes are kept");
    End(!unwinding);
}

bool PrefBatch::Commit() { return open_ && End(true); }

void PrefBatch::Cancel() {
    if (open_) End(false);
}

bool PrefBatch::End(bool commit) {
    open_ = false;
    // A store replaced meanwhile took its open batch with it.
    if (PrefStore::generation() != generation_) return false;
    return store_->EndBatch(commit);
}

}  // namespace Engine
