/*
 * Makes a uniquely named scratch folder in the constructor and deletes the whole tree in the
 * destructor; copying is disabled so that one object alone owns the folder.
 */
#pragma once
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

// A fresh folder under the system temp folder, removed with everything in it.
class PrefStoreTempDir {
public:
    PrefStoreTempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "tavix-prefs-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
        path_ = tmpl;
    }
    ~PrefStoreTempDir() {
        // Errors land in ec and are dropped, so a failed delete does not throw out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    PrefStoreTempDir(const PrefStoreTempDir&) = delete;
    PrefStoreTempDir& operator=(const PrefStoreTempDir&) = delete;

    std::filesystem::path operator/(const std::string& rel) const { return path_ / rel; }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
