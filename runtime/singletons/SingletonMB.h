#pragma once
#include <mutex>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "runtime/singletons/SingletonComponentLookup.h"

namespace Tavix {

// One shared component of T: found among the loaded scenes' active components on first access, or
// made on a new object "_" + T's short name that is kept across scene changes. A found one lives
// and dies with its scene; the next access after that looks again.
template <class T>
class SingletonMB : public Engine::Component {
public:
    static T* instance() {
        if (T* cached = _instance.get()) return cached;
        return detail::FindOrCreateComponent<T>(
            _instance, syncRoot,
            "[SingletonMB] Something went really wrong  - there should never be more than 1 singleton! "
            "Reopening the scene might fix it.",
            true);
    }
    // Never finds or creates anything.
    static bool IsExistInstance() { return static_cast<bool>(_instance); }

protected:
    SingletonMB() = default;

private:
    static inline Engine::Ref<T> _instance;
    static inline std::recursive_mutex syncRoot;
};

}  // namespace Tavix
