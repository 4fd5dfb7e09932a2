#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace Engine {

// Shared libraries opened by name the first time something needs them instead of being linked,
// so a run that never uses them never maps them (or the dozens of libraries they pull in).
// The libraries open together and the caller's table of functions is bound once, by whichever
// thread asks first; every later call, from any thread, sees that same outcome. An opened
// library stays mapped for the rest of the process: its own threads, caches and at-exit
// handlers may outlive this object.
class SharedLibrary final {
public:
    // Finds functions in the opened libraries (in the order they were named) and remembers the
    // first one it could not find.
    class Binder {
    public:
        template <class Fn>
        void operator()(Fn*& slot, const char* name) {
            slot = reinterpret_cast<Fn*>(Find(name));
        }

    private:
        friend class SharedLibrary;
        explicit Binder(const std::vector<void*>& handles) : handles_(handles) {}
        void* Find(const char* name);

        const std::vector<void*>& handles_;
        std::string missing_;
    };
    using BindFn = std::function<void(Binder&)>;

    // names: sonames, opened in this order; bind fills the caller's table.
    SharedLibrary(std::vector<std::string> names, BindFn bind);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Opens the libraries and binds the table on the first call; true when every library opened
    // and every function was found. A failure is final: the next call fails the same way at once.
    bool Load();
    // Why Load failed ("libx.so.1: cannot open shared object file..."); empty before and after success.
    std::string error() const;
    // The caller's table once Load succeeds; null with the reason in error otherwise.
    template <class Table>
    const Table* Bound(const Table& table, std::string& error) {
        if (Load()) return &table;
        error = this->error();
        return nullptr;
    }

private:
    void Open();

    std::vector<std::string> names_;
    BindFn bind_;
    std::once_flag once_;
    mutable std::mutex mutex_;
    std::vector<void*> handles_;
    bool loaded_ = false;
    std::string error_;
};

}  // namespace Engine

// A table of library functions is written as one list of names, LIST(X) = X(f) X(g) ..., that
// gives both the members and their binding, so the two cannot drift apart:
//   struct Api { LIST(ENGINE_LIBRARY_FUNCTION) };     // members typed from the functions' headers
//   ENGINE_BIND_ALL(bind, api, LIST);                  // in the bind function: api.f = "f", ...
#define ENGINE_LIBRARY_FUNCTION(fn) decltype(&::fn) fn = nullptr;
#define ENGINE_BIND_ALL(binder, table, LIST)  \
    do {                                      \
        auto& engineBinder_ = (binder);       \
        auto& engineTable_ = (table);         \
        LIST(ENGINE_BIND_ONE_)                \
    } while (false)
#define ENGINE_BIND_ONE_(fn) engineBinder_(engineTable_.fn, #fn);
