#pragma once
#include <string>

// Types and constants only: the functions are reached through the table below.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include "engine/core/SharedLibrary.h"

// Every FFmpeg function clip decoding calls, grouped by library (avformat, avcodec, avutil, swscale).
#define ENGINE_FFMPEG_FUNCTIONS(X)                                                                  \
    X(avformat_open_input) X(avformat_find_stream_info) X(av_find_best_stream) X(av_guess_frame_rate) \
    X(av_read_frame) X(av_seek_frame) X(avformat_close_input)                                         \
    X(avcodec_alloc_context3) X(avcodec_parameters_to_context) X(avcodec_open2) X(avcodec_free_context) \
    X(avcodec_send_packet) X(avcodec_receive_frame) X(avcodec_flush_buffers)                          \
    X(av_packet_alloc) X(av_packet_free) X(av_packet_unref)                                           \
    X(av_log_set_level) X(av_strerror) X(av_frame_alloc) X(av_frame_free) X(av_frame_unref)           \
    X(sws_isSupportedInput) X(sws_getContext) X(sws_scale) X(sws_freeContext)

namespace Engine {

// The FFmpeg functions clip decoding calls, bound from the libraries on the first clip opened
// rather than linked: most runs never show a clip, and the codec libraries map some seventy
// more. Inline helpers from the headers (av_q2d, av_inv_q) need no binding.
struct FfmpegApi {
    // The table, bound on the first call from any thread; nullptr (and why in error) when a
    // library or function is missing.
    static const FfmpegApi* Get(std::string& error);

    ENGINE_FFMPEG_FUNCTIONS(ENGINE_LIBRARY_FUNCTION)
};

}  // namespace Engine
