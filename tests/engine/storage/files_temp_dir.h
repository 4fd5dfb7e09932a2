/*
 * Gives storage tests a scratch folder, whole-file write and read helpers, and a temporary
 * override of an environment variable. Both classes undo their effect in the destructor, so
 * cleanup also happens when a test leaves its scope early, and neither can be copied, since two
 * owners would undo the same thing twice.
 */
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

// A fresh folder under the system temp folder, removed with everything in it.
class FilesTempDir {
public:
    FilesTempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "tavix-files-XXXXXX").string();
        // mkdtemp writes the unique suffix over the X characters in place, so it needs a writable
        // buffer, and path_ is taken only after it succeeds.
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
        path_ = tmpl;
    }
    ~FilesTempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    FilesTempDir(const FilesTempDir&) = delete;
    FilesTempDir& operator=(const FilesTempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& rel) const { return path_ / rel; }

private:
    std::filesystem::path path_;
};

inline void FilesWrite(const std::filesystem::path& p, const std::string& content) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
}

inline std::optional<std::string> FilesRead(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    // A file that cannot be opened gives nullopt, while an empty file gives an empty string.
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Sets an environment variable for one scope and puts the old value back.
class FilesScopedEnv {
public:
    FilesScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied first, because changing the environment may invalidate the
        // pointer from getenv.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~FilesScopedEnv() {
        if (old_)
            setenv(name_.c_str(), old_->c_str(), 1);
        else
            unsetenv(name_.c_str());
    }
    FilesScopedEnv(const FilesScopedEnv&) = delete;
    FilesScopedEnv& operator=(const FilesScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};
