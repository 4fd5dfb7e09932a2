#include "engine/video/FfmpegApi.h"

namespace Engine {

namespace {

FfmpegApi api{};

// Debian 12's sonames (FFmpeg 5.1), matching the headers this is built against.
SharedLibrary& Libraries() {
    static SharedLibrary libs(
        {"libavutil.so.57", "libswscale.so.6", "libavcodec.so.59", "libavformat.so.59"},
        [](SharedLibrary::Binder& bind) {
            ENGINE_BIND_ALL(bind, api, ENGINE_FFMPEG_FUNCTIONS);
            // The libraries' own messages would go to stderr; failures reach the caller as results.
            if (api.av_log_set_level) api.av_log_set_level(AV_LOG_QUIET);
        });
    return libs;
}

}  // namespace

const FfmpegApi* FfmpegApi::Get(std::string& error) {
    return Libraries().Bound(api, error);
}

}  // namespace Engine
