#pragma once
#include <memory>
#include <mutex>

namespace Tavix {

// One shared plain object of T, made by T's parameterless constructor on first access and kept for
// the process. A class with a private constructor befriends SingletonClass<T>.
template <class T>
class SingletonClass {
public:
    static T* instance() {
        if (T* cached = _instance.get()) return cached;
        std::lock_guard guard(syncRoot);
        if (!_instance) _instance.reset(new T());
        return _instance.get();
    }

protected:
    SingletonClass() = default;

private:
    static inline std::unique_ptr<T> _instance;
    static inline std::recursive_mutex syncRoot;
};

}  // namespace Tavix
