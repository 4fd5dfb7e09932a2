#pragma once
// Shared set-up of the benchmarks that draw: the phone-sized hidden window on the software
// renderer, and a main() that keeps SDL headless unless the caller's environment says otherwise.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/render/SdlBackend.h"

namespace BenchSdl {

// 540 x 960, hidden, software, no vsync: the frame cost the game pays on these machines.
inline Engine::SdlBackendOptions Options() {
    Engine::SdlBackendOptions o;
    o.width = 540;
    o.height = 960;
    o.hidden = true;
    o.forceSoftware = true;
    o.vsync = false;
    return o;
}

inline std::unique_ptr<Engine::SdlBackend> MakeBackend() { return std::make_unique<Engine::SdlBackend>(Options()); }

// No display needed, and no GL driver loaded for nothing; an explicit setting still wins.
inline int RunHeadless(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace BenchSdl
