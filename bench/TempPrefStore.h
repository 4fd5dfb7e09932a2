/*
 * The constructor makes a uniquely named folder and installs a store opened on a file inside it;
 * the destructor installs an in-memory store before it deletes that folder.
 */
#pragma once
// A preference store on SQLite in a fresh temporary folder, current for the holder's lifetime.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/storage/PrefStore.h"

class TempPrefStore {
public:
    TempPrefStore() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "tavix-bench-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) std::abort();
        dir_ = tmpl;
        Engine::PrefStore::SetCurrent(Engine::PrefStore::Open(file()));
    }
    ~TempPrefStore() {
        Engine::PrefStore::SetCurrent(Engine::PrefStore::InMemory());
        // With an error code, a failed delete is ignored; an exception leaving a destructor would
        // end the program.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TempPrefStore(const TempPrefStore&) = delete;
    TempPrefStore& operator=(const TempPrefStore&) = delete;

    std::filesystem::path file() const { return dir_ / "prefs.db"; }

private:
    std::filesystem::path dir_;
};
