#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/video/VideoFrame.h"

namespace Engine {

// Decodes the video stream of a clip file into RGBA pictures on a thread of its own. The
// decoded frames wait in a bounded queue, so the thread stops working (and holds only that
// many pictures) whenever the reader stops taking them: pausing the reader pauses decoding.
class VideoDecoder {
public:
    // Clips larger than this on either side are refused; they would cost too much memory.
    static constexpr int kMaxSide = 2048;

    explicit VideoDecoder(std::size_t queueCapacity = 4);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // Opens the clip and starts decoding; false (see error()) when the file cannot be read as
    // a video. A decoder opens one clip once.
    bool Open(const std::filesystem::path& file);
    bool isOpen() const { return open_; }
    const std::string& error() const { return error_; }
    int width() const { return width_; }
    int height() const { return height_; }
    double duration() const { return duration_; }  // seconds; 0 when the file does not say

    // The next frame in clip order, if one is decoded.
    std::optional<VideoFrame> Pop();
    // As Pop, waiting up to timeoutMs for a frame (tools and tests).
    std::optional<VideoFrame> PopWait(int timeoutMs);
    // Frames decoded and waiting.
    std::size_t queued() const;
    // Every frame has been taken and the clip has no more.
    bool ended() const;
    // Starts over from the first frame; frames still queued are dropped.
    void Rewind();

    struct Native;

private:
    void Run();
    bool Push(VideoFrame frame, unsigned generation);

    std::size_t capacity_;
    std::unique_ptr<Native> native_;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<VideoFrame> queue_;
    bool stop_ = false;
    bool endOfClip_ = false;
    unsigned generation_ = 0;  // raised by each rewind
    unsigned decodedGeneration_ = 0;
    bool open_ = false;
    std::string error_;
    int width_ = 0, height_ = 0;
    double duration_ = 0.0;
};

}  // namespace Engine
