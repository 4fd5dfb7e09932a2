/*
 * Reads and replaces whole files with POSIX calls, turning each failed call it checks into a
 * FileError built by Why. Fd owns the descriptor, so a throw still closes it. Write goes through
 * fixed stages: fill a temporary file, flush it, close it, then rename it over the target.
 */
#include "engine/storage/DataFolderFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Engine {
namespace {

std::string Why(const std::string& what, const std::filesystem::path& file, int err) {
    return what + " '" + file.string() + "': " + std::strerror(err);
}

// Closes a descriptor on every way out.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

std::vector<std::uint8_t> DataFolderFiles::Read(const std::filesystem::path& file) {
    Fd in{::open(file.c_str(), O_RDONLY | O_CLOEXEC)};
    if (in.fd < 0) throw FileError(Why("Could not open", file, errno));
    struct stat st {};
    if (::fstat(in.fd, &st) != 0) throw FileError(Why("Could not read", file, errno));
    // Opening a directory for reading succeeds, so it has to be turned away here.
    if (S_ISDIR(st.st_mode)) throw FileError(Why("Could not read", file, EISDIR));
    std::vector<std::uint8_t> out;
    // The size is only a hint for the reservation; the loop below reads until read returns 0,
    // whatever length was reported.
    out.reserve(st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0);
    std::uint8_t buf[65536];
    for (;;) {
        ssize_t n = ::read(in.fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw FileError(Why("Could not read", file, errno));
        }
        if (n == 0) break;
        out.insert(out.end(), buf, buf + n);
    }
    return out;
}

void DataFolderFiles::Write(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
    // The temporary file shares the target's folder because rename cannot cross file systems.
    // mkostemp overwrites the six X's in place, so tmpl then holds the real name.
    std::string tmpl = file.string() + ".XXXXXX";
    Fd out{::mkostemp(tmpl.data(), O_CLOEXEC)};
    if (out.fd < 0) throw FileError(Why("Could not write", file, errno));
    // The error code comes in as an argument because close and unlink may overwrite errno.
    auto fail = [&](int err) {
        ::close(out.fd);
        out.fd = -1;
        ::unlink(tmpl.c_str());
        throw FileError(Why("Could not write", file, err));
    };
    const std::uint8_t* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(out.fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(errno);
        }
        // A write may take fewer bytes than asked: 100 left and 60 written leaves 40 for the next
        // round.
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // Flushed before the rename, so the target's name is not given to data that has yet to reach
    // the disk.
    if (::fsync(out.fd) != 0) fail(errno);
    if (::close(out.fd) != 0) {
        out.fd = -1;
        int err = errno;
        ::unlink(tmpl.c_str());
        throw FileError(Why("Could not write", file, err));
    }
    // Marks the descriptor as closed, or Fd's destructor would close that number a second time.
    out.fd = -1;
    if (::rename(tmpl.c_str(), file.c_str()) != 0) {
        int err = errno;
        ::unlink(tmpl.c_str());
        throw FileError(Why("Could not write", file, err));
    }
}

}  // namespace Engine
