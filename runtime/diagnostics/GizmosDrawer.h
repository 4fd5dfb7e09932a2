#pragma once
#include <functional>
#include <queue>

#include "runtime/singletons/SingletonMB.h"

namespace Tavix {

// A queue of drawing actions for the authoring view; nothing in the running game drains it.
class GizmosDrawer : public SingletonMB<GizmosDrawer> {
public:
    std::queue<std::function<void()>> q;
    static void Enqueue(std::function<void()> action) { instance()->q.push(std::move(action)); }
};

}  // namespace Tavix
