#include "engine/render/ArtMaker.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <condition_variable>
#include <mutex>
#include <thread>

extern char** environ;

namespace Engine {

namespace fs = std::filesystem;

namespace {

// Command line: <exe> --make-art <sourceDir> <cacheDir> <scale> <padding> <maxAtlasSize> <folder>...
// The scale goes as a hexadecimal float: the child must draw at exactly the game's scale, which
// is also part of the cache key. Reports on stdout, one line per folder by its place in the list
// ("made 3", "failed 3 <why>"), so no path has to survive being a line.
constexpr int kFixedArgs = 7;

enum class State { Pending, Made, Failed };

std::string Key(const fs::path& p) { return p.lexically_normal().string(); }

std::string StatusText(int status) {
    if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
    return "status " + std::to_string(status);
}

// The art process at work, or the last one, with what it reported. A thread of its own takes in
// the reports and collects the process the moment it ends, so none is left over as a zombie.
class Child {
public:
    ~Child() {
        std::unique_lock lock(mutex_);
        End(lock);
    }

    bool Make(const ArtOptions& o, const fs::path& folder, const std::vector<fs::path>& all, std::string& error) {
        std::unique_lock lock(mutex_);
        if (o.maker != maker_) {
            // Another art process: what the last one did or failed at says nothing about it.
            End(lock);
            folders_.clear();
            states_.clear();
            reasons_.clear();
            broken_.clear();
            maker_ = o.maker;
        }
        const std::string key = Key(folder);
        long i = Find(key);
        if (i < 0 || (!running_ && states_[i] == State::Pending)) {
            if (!broken_.empty()) {
                error = broken_;
                return false;
            }
            End(lock);
            if (!Start(o, key, all, error)) {
                broken_ = error;
                return false;
            }
            i = 0;
        }
        reported_.wait(lock, [&] { return states_[i] != State::Pending || !running_; });
        if (states_[i] == State::Made) return true;
        if (states_[i] == State::Failed)
            error = reasons_[i];
        else if (!broken_.empty())
            error = broken_;
        else
            error = "the art process ended (" + ended_ + ") before making it";
        return false;
    }

    void Finish() {
        std::unique_lock lock(mutex_);
        End(lock);
    }

private:
    long Find(const std::string& key) const {
        for (size_t i = 0; i < folders_.size(); ++i)
            if (folders_[i] == key) return static_cast<long>(i);
        return -1;
    }

    bool Start(const ArtOptions& o, const std::string& first, const std::vector<fs::path>& all, std::string& error) {
        // The asked-for folder first; then the rest, less what an earlier process made.
        std::vector<std::string> folders{first};
        for (auto& f : all) {
            std::string k = Key(f);
            long done = Find(k);
            if (k != first && !(done >= 0 && states_[done] == State::Made)) folders.push_back(k);
        }
        char scale[64], padding[16], maxSize[16];
        std::snprintf(scale, sizeof scale, "%a", static_cast<double>(o.scale));
        std::snprintf(padding, sizeof padding, "%d", o.padding);
        std::snprintf(maxSize, sizeof maxSize, "%d", o.maxAtlasSize);
        std::vector<std::string> args{o.maker.string(), ArtMaker::kCommand, o.sourceDir.string(), o.cacheDir.string(),
                                      scale, padding, maxSize};
        args.insert(args.end(), folders.begin(), folders.end());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);

        // Reports come back on one pipe; the other is the process's lifeline: its stdin reads the
        // end of it once this process is gone, however it went.
        int pipeFds[2], lifeline[2];
        if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
            error = std::string("no pipe for the art process: ") + std::strerror(errno);
            return false;
        }
        if (::pipe2(lifeline, O_CLOEXEC) != 0) {
            error = std::string("no pipe for the art process: ") + std::strerror(errno);
            ::close(pipeFds[0]);
            ::close(pipeFds[1]);
            return false;
        }
        // Its stdout is the report pipe; stderr stays the game's, so its log lands beside ours.
        // Nothing else of the game's (the window's connection, the store) goes along.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, lifeline[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
        pid_t pid = -1;
        const int rc = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeFds[1]);
        ::close(lifeline[0]);
        if (rc != 0) {
            ::close(pipeFds[0]);
            ::close(lifeline[1]);
            error = "cannot start the art process " + o.maker.string() + ": " + std::strerror(rc);
            return false;
        }
        folders_ = std::move(folders);
        states_.assign(folders_.size(), State::Pending);
        reasons_.assign(folders_.size(), std::string());
        ended_.clear();
        anyMade_ = false;
        running_ = true;
        reader_ = std::thread([this, fd = pipeFds[0], life = lifeline[1], pid] { Read(fd, life, pid); });
        return true;
    }

    // On the reader thread: the reports until the process closes its end, then the process.
    void Read(int fd, int lifeline, pid_t pid) {
        std::string buffer;
        char chunk[4096];
        for (;;) {
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            buffer.append(chunk, static_cast<size_t>(n));
            std::lock_guard lock(mutex_);
            for (size_t eol; (eol = buffer.find('\n')) != std::string::npos; buffer.erase(0, eol + 1))
                TakeReport(buffer.substr(0, eol));
            reported_.notify_all();
        }
        ::close(fd);
        int status = 0;
        pid_t r;
        while ((r = ::waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
        }
        ::close(lifeline);
        std::lock_guard lock(mutex_);
        ended_ = r == pid ? StatusText(status) : "not collected";
        running_ = false;
        if (!anyMade_ && broken_.empty()) broken_ = "the art process made nothing (" + ended_ + ")";
        reported_.notify_all();
    }

    void TakeReport(const std::string& line) {
        const bool made = line.rfind("made ", 0) == 0, failed = line.rfind("failed ", 0) == 0;
        if (!made && !failed) return;
        const char* number = line.c_str() + (made ? 5 : 7);
        char* end = nullptr;
        const unsigned long i = std::strtoul(number, &end, 10);
        if (end == number || i >= folders_.size()) return;
        states_[i] = made ? State::Made : State::Failed;
        anyMade_ = anyMade_ || made;
        if (failed) reasons_[i] = *end == ' ' ? end + 1 : "the art process could not make it";
    }

    // Lets a running process finish (it writes its entries to the end) and its reader with it.
    void End(std::unique_lock<std::mutex>& lock) {
        reported_.wait(lock, [&] { return !running_; });
        if (!reader_.joinable()) return;
        std::thread done = std::move(reader_);
        lock.unlock();
        done.join();
        lock.lock();
    }

    std::mutex mutex_;
    std::condition_variable reported_;
    fs::path maker_;
    bool running_ = false;
    std::thread reader_;
    std::vector<std::string> folders_;
    std::vector<State> states_;
    std::vector<std::string> reasons_;
    std::string ended_, broken_;
    bool anyMade_ = false;
};

Child& TheChild() {
    static Child c;
    return c;
}

}  // namespace

bool ArtMaker::IsChildCommand(int argc, char** argv) { return argc > 1 && std::strcmp(argv[1], kCommand) == 0; }

int ArtMaker::RunChild(int argc, char** argv) {
    if (!IsChildCommand(argc, argv) || argc < kFixedArgs) {
        std::fprintf(stderr, "usage: %s %s SOURCE CACHE SCALE PADDING MAX-SIZE FOLDER...\n", argc ? argv[0] : "", kCommand);
        return 2;
    }
    // A game that ends waits for this process; one that is killed takes it along (its stdin
    // ends then), so nothing writes into the cache once the game is gone. An entry cut off
    // midway is never named valid: its index goes last.
    std::signal(SIGPIPE, SIG_IGN);
    std::thread([] {
        char c;
        while (::read(STDIN_FILENO, &c, 1) < 0 && errno == EINTR) {
        }
        std::_Exit(3);
    }).detach();
    ArtOptions o;
    o.sourceDir = argv[2];
    o.cacheDir = argv[3];
    char* end = nullptr;
    o.scale = std::strtof(argv[4], &end);
    const bool scaleOk = end != argv[4] && *end == '\0';
    o.padding = std::atoi(argv[5]);
    o.maxAtlasSize = std::atoi(argv[6]);
    if (!scaleOk || o.cacheDir.empty()) {
        std::fprintf(stderr, "%s: bad scale or no cache folder\n", kCommand);
        return 2;
    }
    int failures = 0;
    for (int i = kFixedArgs; i < argc; ++i) {
        const int index = i - kFixedArgs;
        try {
            ArtPipeline::LoadAtlas(argv[i], o);
            std::printf("made %d\n", index);
        } catch (const std::exception& e) {
            std::string why = e.what();
            for (char& c : why)
                if (c == '\n' || c == '\r') c = ' ';
            std::printf("failed %d %s\n", index, why.c_str());
            ++failures;
        }
        std::fflush(stdout);
    }
    return failures ? 1 : 0;
}

bool ArtMaker::Make(const ArtOptions& o, const fs::path& folder, const std::vector<fs::path>& all, std::string& error) {
    return TheChild().Make(o, folder, all, error);
}

void ArtMaker::Finish() { TheChild().Finish(); }

}  // namespace Engine
