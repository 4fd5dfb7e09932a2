#include "engine/input/EventWaiter.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>

namespace Engine {
namespace {

// The self-pipe: a signal handler may only write to a descriptor, so every wake is one byte.
// Process-wide because signals are; never closed, as a handler may still fire at exit.
int g_pipe[2] = {-1, -1};
std::atomic<bool> g_quit{false};

void OpenPipe() {
    static const bool opened = [] {
        if (pipe2(g_pipe, O_NONBLOCK | O_CLOEXEC) != 0) g_pipe[0] = g_pipe[1] = -1;
        return true;
    }();
    (void)opened;
}

void Poke() {
    if (g_pipe[1] < 0) return;
    char b = 1;
    ssize_t r = write(g_pipe[1], &b, 1);  // a full pipe already wakes the reader
    (void)r;
}

bool Drain() {
    if (g_pipe[0] < 0) return false;
    bool any = false;
    char buf[64];
    while (read(g_pipe[0], buf, sizeof buf) > 0) any = true;
    return any;
}

extern "C" void OnQuitSignal(int) {
    int saved = errno;
    g_quit.store(true);
    Poke();
    errno = saved;
}

int Millis(double seconds, int cap) {
    if (!(seconds > 0)) return 0;
    if (std::isinf(seconds) || seconds * 1000.0 >= cap) return cap;
    return static_cast<int>(std::ceil(seconds * 1000.0));  // never wake before the deadline
}

}  // namespace

void EventWaiter::Wait(double seconds) {
    OpenPipe();
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto left = [&] { return seconds - std::chrono::duration<double>(Clock::now() - start).count(); };
    while (!g_quit.load()) {
        double remaining = left();
        if (remaining <= 0) return;
        if (SDL_WasInit(SDL_INIT_VIDEO)) {
            // Slices of a second: a signal that lands on another thread cannot end SDL's wait,
            // and SDL only turns it into its quit event while it pumps.
            if (SDL_WaitEventTimeout(nullptr, Millis(remaining, 1000)) == 1) return;
            if (Drain()) return;
        } else {
            pollfd p{g_pipe[0], POLLIN, 0};
            int r = poll(&p, g_pipe[0] >= 0 ? 1 : 0, Millis(remaining, 60 * 60 * 1000));
            if (r > 0 && Drain()) return;
        }
    }
}

void EventWaiter::Wake() {
    OpenPipe();
    Poke();
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_Event e;
        SDL_zero(e);
        e.type = SDL_USEREVENT;
        SDL_PushEvent(&e);
    }
}

void EventWaiter::CatchQuitSignals() {
    OpenPipe();
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = OnQuitSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
}

bool EventWaiter::quitSignalled() { return g_quit.load(); }

}  // namespace Engine
