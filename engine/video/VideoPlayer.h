#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoDecoder.h"
#include "engine/widgets/UITexture.h"

namespace Engine {

// Plays a clip from a local file into a texture, shown on a texture widget when one is set.
// Frames are decoded off the main thread; each frame update shows the frame that is due by
// the player's own clock, which runs in real time while playing.
class VideoPlayer : public Component {
public:
    std::string url;  // path of the clip file
    bool isLooping = false;
    Ref<UITexture> targetWidget;

    // Opens the clip when the source changed (or was never opened) and runs the clock.
    void Play();
    // Holds the clock and the picture; the decoder stops once its queue is full.
    void Pause();
    // Back to the start, not playing.
    void Stop();

    bool isPlaying() const { return playing_; }
    bool isPrepared() const { return decoder_ && decoder_->isOpen(); }
    // The clip played to its end (and does not loop).
    bool isFinished() const { return finished_; }
    double time() const { return clock_; }
    int framesShown() const { return framesShown_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const std::string& error() const { return error_; }

    void Update() override;
    void OnDestroy() override;

private:
    bool Prepare();

    std::unique_ptr<VideoDecoder> decoder_;
    std::string openedUrl_;
    std::optional<VideoFrame> next_;
    std::shared_ptr<Texture> texture_;
    double clock_ = 0.0;
    bool playing_ = false;
    bool finished_ = false;
    int framesShown_ = 0;
    std::string error_;
};

}  // namespace Engine
