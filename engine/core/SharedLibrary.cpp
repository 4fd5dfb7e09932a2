/*
 * Opens a list of shared libraries on first use and binds functions from them. Load runs Open
 * through call_once; Open calls bind_, whose Binder looks names up with Find, and the outcome is
 * kept under mutex_ for Load and error to read.
 */
#include "engine/core/SharedLibrary.h"

#include <dlfcn.h>

namespace Engine {

void* SharedLibrary::Binder::Find(const char* name) {
    for (void* h : handles_)
        if (void* p = dlsym(h, name)) return p;
    if (missing_.empty()) missing_ = name;
    return nullptr;
}

SharedLibrary::SharedLibrary(std::vector<std::string> names, BindFn bind)
    : names_(std::move(names)), bind_(std::move(bind)) {}

SharedLibrary::~SharedLibrary() {
    // Opened with RTLD_NODELETE, so this only drops our references: code that may still run
    // inside the libraries (threads they started, at-exit handlers) stays mapped.
    for (void* h : handles_) dlclose(h);
}

bool SharedLibrary::Load() {
    // Other threads wait here until Open has finished. bind_ must not call Load on this object, or
    // it would wait for itself.
    std::call_once(once_, [this] { Open(); });
    std::lock_guard<std::mutex> lock(mutex_);
    return loaded_;
}

std::string SharedLibrary::error() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return error_;
}

void SharedLibrary::Open() {
    std::vector<void*> handles;
    std::string error;
    for (const auto& name : names_) {
        // RTLD_NOW resolves the library's symbols here, so an unresolved one fails the open rather
        // than a later call.
        void* h = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (!h) {
            const char* why = dlerror();
            error = why ? why : name + ": cannot be opened";
            break;
        }
        handles.push_back(h);
    }
    if (error.empty()) {
        Binder binder(handles);
        bind_(binder);
        if (!binder.missing_.empty()) {
            error = "missing function " + binder.missing_ + " in";
            for (const auto& name : names_) error += " " + name;
        }
    }
    std::lock_guard<std::mutex> lock(mutex_);
    // Stored on failure too, so the destructor releases libraries opened before the failing one.
    handles_ = std::move(handles);
    loaded_ = error.empty();
    error_ = std::move(error);
}

}  // namespace Engine
