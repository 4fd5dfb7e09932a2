/*
 * Gives each object its id from a process-wide atomic counter.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace Engine {

static std::atomic<uint64_t> g_nextObjectId{1};

Object::Object() : id_(g_nextObjectId.fetch_add(1)) {}

}  // namespace Engine
