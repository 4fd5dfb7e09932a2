/*
 * Opens a clip with FFmpeg on the caller's thread, then reads, decodes and converts it to RGBA on
 * a worker that fills a bounded queue, which the reader empties with Pop. Once the worker runs, it
 * alone uses the FFmpeg objects in Native; the two sides share the fields guarded by mutex_, and
 * changed_ signals in both directions. A rewind raises generation_, and the worker seeks back when
 * that number differs from its own. The destructor stops and joins the worker before Native is
 * freed.
 */
#include "engine/video/VideoDecoder.h"

#include <chrono>
#include <cstring>

#include "engine/video/FfmpegApi.h"

namespace Engine {

struct VideoDecoder::Native {
    const FfmpegApi* av = nullptr;  // set once the libraries are loaded
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    int stream = -1;
    double timeBase = 0.0;
    int64_t startPts = 0;
    // Seconds from one frame to the next, for frames without a timestamp; the 1/30 stands when no
    // frame rate can be guessed.
    double frameStep = 1.0 / 30.0;
    double lastTime = -1.0;

    ~Native() {
        // Without the function table nothing was allocated. The free calls below that have no
        // check accept null, so this also clears up after an Open that failed half way.
        if (!av) return;
        if (scaler) av->sws_freeContext(scaler);
        av->av_frame_free(&frame);
        av->av_packet_free(&packet);
        av->avcodec_free_context(&codec);
        if (format) av->avformat_close_input(&format);
    }
};

namespace {

std::string AvError(const FfmpegApi& av, int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av.av_strerror(code, buf, sizeof buf);
    return buf;
}

}  // namespace

// With a capacity of 0, Push would wait for room that never comes, so 0 becomes 1.
VideoDecoder::VideoDecoder(std::size_t queueCapacity)
    : capacity_(queueCapacity == 0 ? 1 : queueCapacity), native_(std::make_unique<Native>()) {}

VideoDecoder::~VideoDecoder() {
    {
        // Setting stop_ under the mutex keeps the worker from testing it just before the change
        // and then sleeping through the notification.
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

bool VideoDecoder::Open(const std::filesystem::path& file) {
    if (open_ || thread_.joinable()) {
        error_ = "a decoder opens one clip";
        return false;
    }
    auto& n = *native_;
    auto fail = [&](const std::string& why) {
        error_ = "video " + file.filename().string() + ": " + why;
        // Replacing Native frees whatever was set up so far, and since open_ stays false and no
        // thread has started, Open may be tried again. The reference n dangles from here on, so
        // each failure must return at once.
        native_ = std::make_unique<Native>();
        return false;
    };
    std::string missing;
    n.av = FfmpegApi::Get(missing);
    if (!n.av) return fail("video playback is unavailable (" + missing + ")");
    const FfmpegApi& av = *n.av;
    int r = av.avformat_open_input(&n.format, file.c_str(), nullptr, nullptr);
    if (r < 0) return fail(AvError(av, r));
    if ((r = av.avformat_find_stream_info(n.format, nullptr)) < 0) return fail(AvError(av, r));
    const AVCodec* decoder = nullptr;
    n.stream = av.av_find_best_stream(n.format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (n.stream < 0 || !decoder) return fail("no video stream");
    AVStream* st = n.format->streams[n.stream];
    n.codec = av.avcodec_alloc_context3(decoder);
    if (!n.codec) return fail("out of memory");
    if ((r = av.avcodec_parameters_to_context(n.codec, st->codecpar)) < 0) return fail(AvError(av, r));
    // Decoding already runs off the main thread; one more thread per clip buys nothing here.
    n.codec->thread_count = 1;
    if ((r = av.avcodec_open2(n.codec, decoder, nullptr)) < 0) return fail(AvError(av, r));
    if (n.codec->width <= 0 || n.codec->height <= 0 || n.codec->width > kMaxSide || n.codec->height > kMaxSide)
        return fail("unsupported picture size");
    // A clip cut short may leave the picture format unknown; the scaler would abort on it.
    if (n.codec->pix_fmt == AV_PIX_FMT_NONE || !av.sws_isSupportedInput(n.codec->pix_fmt))
        return fail("unknown picture format");
    n.scaler = av.sws_getContext(n.codec->width, n.codec->height, n.codec->pix_fmt, n.codec->width, n.codec->height,
                                 AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    n.packet = av.av_packet_alloc();
    n.frame = av.av_frame_alloc();
    if (!n.scaler || !n.packet || !n.frame) return fail("could not set up the picture conversion");
    n.timeBase = av_q2d(st->time_base);
    n.startPts = st->start_time == AV_NOPTS_VALUE ? 0 : st->start_time;
    AVRational rate = av.av_guess_frame_rate(n.format, st, nullptr);
    // A rate of 25/1 is inverted to 1/25, a step of 0.04 seconds.
    if (rate.num > 0 && rate.den > 0) n.frameStep = av_q2d(av_inv_q(rate));
    width_ = n.codec->width;
    height_ = n.codec->height;
    // AV_TIME_BASE units are microseconds, so 12500000 becomes 12.5 seconds.
    if (n.format->duration > 0) duration_ = static_cast<double>(n.format->duration) / AV_TIME_BASE;
    open_ = true;
    thread_ = std::thread([this] { Run(); });
    return true;
}

std::optional<VideoFrame> VideoDecoder::Pop() {
    std::optional<VideoFrame> out;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (queue_.empty()) return std::nullopt;
        out = std::move(queue_.front());
        queue_.pop_front();
    }
    changed_.notify_all();
    return out;
}

std::optional<VideoFrame> VideoDecoder::PopWait(int timeoutMs) {
    {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                          [this] { return !queue_.empty() || endOfClip_ || !open_; });
    }
    return Pop();
}

std::size_t VideoDecoder::queued() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return queue_.size();
}

bool VideoDecoder::ended() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // The end flag alone is not enough: frames may still be queued, and after a rewind the
    // generations differ until the worker has sought back.
    return !open_ || (endOfClip_ && queue_.empty() && decodedGeneration_ == generation_);
}

void VideoDecoder::Rewind() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The seek itself is left to the worker, which may be using the demuxer and decoder at
        // this moment. If it is blocked in Push, it wakes, sees the new number and drops its
        // frame.
        ++generation_;
        queue_.clear();
        endOfClip_ = false;
    }
    changed_.notify_all();
}

bool VideoDecoder::Push(VideoFrame frame, unsigned generation) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return stop_ || generation != generation_ || queue_.size() < capacity_; });
    // A frame decoded before a rewind belongs to the old pass and is dropped.
    if (stop_ || generation != generation_) return false;
    queue_.push_back(std::move(frame));
    lock.unlock();
    changed_.notify_all();
    return true;
}

void VideoDecoder::Run() {
    auto& n = *native_;
    const FfmpegApi& av = *n.av;
    unsigned generation = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        generation = generation_;
        decodedGeneration_ = generation;
    }
    auto takeFrames = [&] {
        while (av.avcodec_receive_frame(n.codec, n.frame) == 0) {
            VideoFrame out;
            out.image = Image(n.codec->width, n.codec->height);
            // RGBA is a single packed plane, so only the first pointer and stride are set; a
            // picture 640 wide has rows of 2560 bytes.
            uint8_t* dst[4] = {reinterpret_cast<uint8_t*>(out.image.pixels().data()), nullptr, nullptr, nullptr};
            int dstStride[4] = {n.codec->width * 4, 0, 0, 0};
            av.sws_scale(n.scaler, n.frame->data, n.frame->linesize, 0, n.codec->height, dst, dstStride);
            int64_t pts = n.frame->best_effort_timestamp;
            // Time counts from the stream's start: with a time base of 1/90000 and a start of
            // 3000, a pts of 93000 gives 1.0 seconds. A frame without a timestamp comes one
            // frameStep after the last.
            out.time = pts == AV_NOPTS_VALUE ? n.lastTime + n.frameStep : (pts - n.startPts) * n.timeBase;
            n.lastTime = out.time;
            av.av_frame_unref(n.frame);
            if (!Push(std::move(out), generation)) return false;
        }
        return true;
    };
    while (true) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            // At the end of the clip the thread rests until a rewind or the end of the decoder.
            changed_.wait(lock, [&] { return stop_ || !endOfClip_ || generation != generation_; });
            if (stop_) return;
            if (generation != generation_) {
                generation = generation_;
                // The lock is released so that the seek does not hold up Pop or Rewind. Another
                // rewind in the meantime is caught on the next round, because the generations
                // differ again.
                lock.unlock();
                av.av_seek_frame(n.format, n.stream, n.startPts, AVSEEK_FLAG_BACKWARD);
                av.avcodec_flush_buffers(n.codec);
                n.lastTime = -1.0;
                lock.lock();
                decodedGeneration_ = generation;
                endOfClip_ = false;
                continue;
            }
        }
        int r = av.av_read_frame(n.format, n.packet);
        if (r < 0) {
            // The end, or a file that stops short: hand out what the decoder still holds.
            av.avcodec_send_packet(n.codec, nullptr);
            takeFrames();
            // A drained decoder takes no more packets until it is flushed, and a rewind will need
            // it again.
            av.avcodec_flush_buffers(n.codec);
            {
                std::lock_guard<std::mutex> lock(mutex_);
                // A rewind during the drain has begun a new pass whose end is not reached, so the
                // flag is then left alone.
                if (generation == generation_) endOfClip_ = true;
            }
            changed_.notify_all();
            continue;
        }
        bool ours = n.packet->stream_index == n.stream;
        // A damaged packet is skipped; the decoder picks up again at the next one it can read.
        if (ours && av.avcodec_send_packet(n.codec, n.packet) == 0) takeFrames();
        av.av_packet_unref(n.packet);
    }
}

}  // namespace Engine
