#pragma once
#include <cstdint>

#include "engine/render/RenderBackend.h"

namespace Engine {

// Passes every call on to the backend it wraps and sums the calls up into one number, so the
// display can tell a frame that looks exactly like the one on screen and not present it.
// Textures count by identity and version, so changed pixels change the sum.
class FrameSignature : public RenderBackend {
public:
    explicit FrameSignature(RenderBackend& inner) : inner_(inner) {}

    uint64_t value() const { return hash_; }
    // A draw asked to read pixels back: its result cannot be known without drawing for real.
    bool readBack() const { return readBack_; }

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

private:
    void Mix(const void* data, size_t size);
    template <class T>
    void Mix(const T& v) { Mix(&v, sizeof v); }
    void MixTexture(const Texture* t);
    void MixState(const RenderState& s);

    RenderBackend& inner_;
    uint64_t hash_ = 1469598103934665603ull;
    bool readBack_ = false;
};

}  // namespace Engine
