#pragma once
#include "engine/render/RenderBackend.h"

namespace Engine {

// A backend with no output: draws are counted, nothing is rasterised, read-backs are
// transparent. Fully deterministic; used by headless tests of everything above the renderer.
class NullBackend : public RenderBackend {
public:
    NullBackend(int width = 540, int height = 960);

    std::string name() const override { return "null"; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    void Resize(int width, int height);

    void Present() override { ++presented_; }
    void SetTarget(RenderTexture* target) override;
    void Clear(Color) override {}
    void SetClip(const std::optional<RectInt>& clip) override { clip_ = clip; }
    void Draw(const Quad& quad, const RenderState& state = {}) override;
    void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                      const RenderState& state = {}) override;
    Image ReadPixels(const RectInt& rect) override;
    using RenderBackend::ReadPixels;

    int presentedFrames() const { return presented_; }

private:
    int width_, height_;
    int presented_ = 0;
};

}  // namespace Engine
