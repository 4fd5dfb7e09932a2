#pragma once
#include <memory>
#include <mutex>

#include "engine/core/Resources.h"
#include "runtime/diagnostics/TypeNameOf.h"

namespace Tavix {

// One shared settings asset of T, loaded on first access by T's short name (constructor defaults
// with the authored values over them; defaults alone when nothing is authored). Kept for the process.
template <class T>
class SingletonSO : public Engine::SettingsAsset {
public:
    static T* instance() {
        if (T* cached = Cached()) return cached;
        std::lock_guard guard(syncRoot);
        if (!Cached()) {
            _instance = Engine::Resources::LoadSettings<T>(TypeNameOf<T>::shortName());
            if (!_instance) _instance = std::make_shared<T>();
        }
        return _instance.get();
    }
    static bool IsExistInstance() { return Cached() != nullptr; }

protected:
    SingletonSO() = default;

private:
    static T* Cached() { return _instance && !_instance->isDestroyed() ? _instance.get() : nullptr; }

    static inline std::shared_ptr<T> _instance;
    static inline std::recursive_mutex syncRoot;
};

}  // namespace Tavix
