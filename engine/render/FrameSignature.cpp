#include "engine/render/FrameSignature.h"

namespace Engine {

void FrameSignature::Mix(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) hash_ = (hash_ ^ p[i]) * 1099511628211ull;
}

void FrameSignature::MixTexture(const Texture* t) {
    if (!t) {
        Mix(uint64_t{0});
        return;
    }
    Mix(t->instanceId());
    Mix(t->version());
    Mix(t->filterMode);
}

void FrameSignature::MixState(const RenderState& s) {
    Mix(s.blend);
    Mix(s.effect);
    Mix(s.tint);
}

void FrameSignature::SetTarget(RenderTexture* target) {
    inner_.SetTarget(target);
    target_ = target;
    clip_ = inner_.clip();
    Mix('T');
    MixTexture(target);
}

void FrameSignature::Clear(Color color) {
    inner_.Clear(color);
    Mix('C');
    Mix(color);
}

void FrameSignature::SetClip(const std::optional<RectInt>& clip) {
    inner_.SetClip(clip);
    clip_ = clip;
    Mix('K');
    Mix(clip.has_value());
    if (clip) Mix(*clip);
}

void FrameSignature::Draw(const Quad& q, const RenderState& state) {
    inner_.Draw(q, state);
    stats_ = inner_.stats();
    Mix('Q');
    MixTexture(q.texture);
    Mix(q.src);
    Mix(q.dst);
    Mix(q.color);
    Mix(q.angle);
    Mix(q.pivot);
    Mix(q.flipX);
    Mix(q.flipY);
    MixState(state);
}

void FrameSignature::DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                                  std::span<const int> indices, const RenderState& state) {
    inner_.DrawGeometry(texture, vertices, indices, state);
    stats_ = inner_.stats();
    Mix('G');
    MixTexture(texture);
    for (const Vertex& v : vertices) {
        Mix(v.position);
        Mix(v.color);
        Mix(v.uv);
    }
    Mix(indices.size());
    if (!indices.empty()) Mix(indices.data(), indices.size_bytes());
    MixState(state);
}

Image FrameSignature::ReadPixels(const RectInt& rect) {
    readBack_ = true;
    return inner_.ReadPixels(rect);
}

}  // namespace Engine
