#pragma once
#include <cstdint>

namespace Engine {

class PrefStore;

// A batch on the current preference store for the lifetime of this object: everything written
// meanwhile is stored in one transaction when the outermost batch ends, so one player action
// (a price, the good it buys, counters and their check values) is kept whole or not at all.
// Left by an exception, the batch stores nothing and the cache returns to its state before.
// A batch opened while another is open joins it. Main thread only.
class PrefBatch final {
public:
    PrefBatch();
    ~PrefBatch();
    PrefBatch(const PrefBatch&) = delete;
    PrefBatch& operator=(const PrefBatch&) = delete;

    // Ends the batch now: whether its changes were stored (for a nested batch, whether nothing
    // has failed so far). Later calls answer false.
    bool Commit();
    // Ends the batch now, keeping none of the changes of the outermost batch.
    void Cancel();

private:
    bool End(bool commit);

    PrefStore* store_;
    uint64_t generation_;
    int exceptions_;
    bool open_ = true;
};

}  // namespace Engine
