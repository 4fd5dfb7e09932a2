#pragma once
#include <mutex>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "runtime/singletons/SingletonComponentLookup.h"

namespace Tavix {

// As SingletonMB, but a created instance is never kept across scene changes.
template <class T>
class SingletonMB2 : public Engine::Component {
public:
    static T* instance() {
        if (T* cached = _instance.get()) return cached;
        return detail::FindOrCreateComponent<T>(
            _instance, syncRoot,
            "[SingletonMB2] Something went really wrong  - there should never be more than 1 singleton! "
            "Reopening the scene might fix it.",
            false);
    }
    static bool IsExistInstance() { return static_cast<bool>(_instance); }

protected:
    SingletonMB2() = default;

private:
    static inline Engine::Ref<T> _instance;
    static inline std::recursive_mutex syncRoot;
};

}  // namespace Tavix
