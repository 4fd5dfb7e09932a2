/*
 * Turns each Init into one call of Finish: after a delay while opening or closing, at once for the
 * settled states. Finish settles the state, then runs the callback. delayCall holds the one
 * pending wait, which a new Init or the panel's destruction stops.
 */
#include "screens/base/PanelGameLoading.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "runtime/tasks/TaskUtil.h"

using Tavix::LoadingState;

void PanelGameLoading::Init(LoadingState newState, std::function<void()> callback_) {
    state = newState;
    callback = std::move(callback_);
    // The callback of a wait stopped here is dropped uncalled.
    KillDelayCall();
    switch (newState) {
        case LoadingState::Opening: FinishAfter(openningDelay); break;
        case LoadingState::Closing: {
            // With closingDelay 1 and procTime 0.3 the wait is 0.7 seconds; with procTime 5 it is
            // the floor of 0.1.
            float delay = std::max(0.1f, closingDelay - procTime);
            char line[160];
            std::snprintf(line, sizeof line, "PanelGameLoading:: closingDelay%g - procTime:%g = %g",
                          static_cast<double>(closingDelay), static_cast<double>(procTime),
                          static_cast<double>(delay));
            Engine::Log::Info(line);
            FinishAfter(delay);
            break;
        }
        case LoadingState::Opened:
        case LoadingState::Closed: Finish(); break;
    }
}

void PanelGameLoading::SetProcessTime(float procTime_) { procTime = std::max(0.0f, procTime_); }

void PanelGameLoading::KillDelayCall() {
    if (delayCall) delayCall->Stop();
    delayCall.reset();
}

void PanelGameLoading::OnDestroy() { KillDelayCall(); }

void PanelGameLoading::FinishAfter(float seconds) {
    Engine::Ref<PanelGameLoading> self(this);
    delayCall = Tavix::TaskUtil::DelayCall(
        seconds,
        [self] {
            if (auto* p = self.get()) p->Finish();
        },
        true, this);
}

void PanelGameLoading::Finish() {
    KillDelayCall();
    // Noted now, because the callback may call Init again and change state.
    const bool closed = state == LoadingState::Closing;
    if (closed) state = LoadingState::Closed;
    else if (state == LoadingState::Opening) state = LoadingState::Opened;
    // Emptied before the call, so a callback that sets a new one through Init does not lose it.
    auto cb = std::move(callback);
    callback = nullptr;
    if (cb) cb();
    if (closed && onClosed) onClosed();
}
