/*
 * Shows a clip in step with a clock of its own. Play opens the clip through Prepare when url has
 * changed; each Update then advances the clock, takes the due frames from the decoder and uploads
 * the newest. A frame popped before its time waits in next_. At the end the player rewinds if
 * looping, and otherwise stops until Play starts it over.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Engine {

bool VideoPlayer::Prepare() {
    if (decoder_ && openedUrl_ == url) return decoder_->isOpen();
    decoder_ = std::make_unique<VideoDecoder>();
    openedUrl_ = url;
    next_.reset();
    clock_ = 0.0;
    framesShown_ = 0;
    if (!decoder_->Open(url)) {
        error_ = decoder_->error();
        Log::Warning("[VideoPlayer] " + error_);
        return false;
    }
    error_.clear();
    texture_ = std::make_shared<Texture>(decoder_->width(), decoder_->height());
    if (auto* w = targetWidget.get()) w->texture(texture_);
    return true;
}

void VideoPlayer::Play() {
    if (!Prepare()) {
        playing_ = false;
        return;
    }
    if (finished_) {
        decoder_->Rewind();
        next_.reset();
        clock_ = 0.0;
    }
    finished_ = false;
    playing_ = true;
}

void VideoPlayer::Pause() { playing_ = false; }

void VideoPlayer::Stop() {
    playing_ = false;
    finished_ = false;
    clock_ = 0.0;
    next_.reset();
    if (decoder_) decoder_->Rewind();
}

void VideoPlayer::Update() {
    if (!playing_ || !decoder_) return;
    World::Get().KeepAwake();
    clock_ += Time::unscaledDeltaTime();
    std::optional<VideoFrame> due;
    while (true) {
        // With the clock at 0.10 and frames at 0.04, 0.08 and 0.12, the second is drawn and the
        // third stays in next_.
        if (!next_) next_ = decoder_->Pop();
        if (!next_ || next_->time > clock_ + 1e-6) break;
        // Frames that fell behind the clock are passed over; only the latest due one is drawn.
        due = std::move(next_);
        next_.reset();
        ++framesShown_;
    }
    if (due) {
        texture_->SetPixels(std::move(due->image));
        texture_->Apply();
    }
    // A frame held in next_ has already left the queue, so ended() alone could cut off the last
    // picture.
    if (!next_ && decoder_->ended()) {
        if (isLooping) {
            decoder_->Rewind();
            clock_ = 0.0;
        } else {
            playing_ = false;
            finished_ = true;
        }
    }
}

void VideoPlayer::OnDestroy() {
    playing_ = false;
    decoder_.reset();
}

}  // namespace Engine
