#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace Engine {

// Passes every call on to the backend it wraps and sums the calls up into one number, so the
// display can tell a frame that looks exactly like the one on screen and not present it.
// Textures count by identity and version, so changed pixels change the sum.
class FrameSignature : public RenderBackend {
public:

    uint64_t value() const { return hash_; }
    // A draw asked to read pixels back: its result cannot be known without drawing for real.
    bool readBack() const { return readBack_; }

    // One drawing step on the window: what it draws (as a number) and the pixels it can touch.
    struct Mark {
        uint64_t hash = 0;
        RectInt bounds;
        bool operator==(const Mark&) const = default;
    };
    // `storage` is a list of marks no longer needed, whose room the new ones take.
    explicit FrameSignature(RenderBackend& inner, std::vector<Mark> storage = {})
        : inner_(inner), marks_(std::move(storage)) {
        marks_.clear();
    }
    // The window's drawing steps in order, so two frames can be compared step by step.
    const std::vector<Mark>& marks() const { return marks_; }
    std::vector<Mark> TakeMarks() { return std::move(marks_); }
    // Something was drawn into a texture: a step that shows it may show other pixels than its
    // marks say, so the frame cannot be compared by its marks.
    bool offscreen() const { return offscreen_; }
    // The window areas in which two frames' steps differ (none when none do): a few rectangles
    // that do not overlap (at most maxAreas), so changes far apart are not joined into one big
    // area. Steps are matched in order (the longest run of steps the
    // two frames share): a pixel that no unmatched step touches sees the same steps in the same
    // order in both frames, so it is unchanged.
    static std::vector<RectInt> ChangedAreas(const std::vector<Mark>& before, const std::vector<Mark>& after,
                                             size_t maxAreas);

    std::string name() const override { return inner_.name(); }
    int width() const override { return inner_.width(); }
    int height() const override { return inner_.height(); }
    void Present() override {}  // the display decides
    void SetTarget(RenderTexture* target) override;
    void Clear(Color color) override;
    void SetClip(const std::optional<RectInt>& clip) override;
    void Draw(const Quad& quad, const RenderState& state = {}) override;
    void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                      const RenderState& state = {}) override;
    Image ReadPixels(const RectInt& rect) override;
    using RenderBackend::ReadPixels;
    bool BeginPiece(PieceStart& start) override;
    bool EndPiece(const PieceStart& start, DrawPiece& out) override;
    bool PutPiece(const DrawPiece& piece) override;

private:
    void Mix(const void* data, size_t size);
    template <class T>
    void Mix(const T& v) { Mix(&v, sizeof v); }
    void MixTexture(const Texture* t);
    // Into the current step's number only; the step's whole goes into the frame's at its end.
    void MixStep(const void* data, size_t size);
    template <class T>
    void MixStep(const T& v) { MixStep(&v, sizeof v); }
    void BeginStep();
    void EndStep(RectInt bounds);

    RenderBackend& inner_;
    static constexpr uint64_t kBasis = 1469598103934665603ull;
    uint64_t hash_ = kBasis;
    uint64_t step_ = kBasis;
    bool readBack_ = false;
    bool offscreen_ = false;
    std::vector<Mark> marks_;
};

}  // namespace Engine
