#include "engine/render/DrawRecording.h"

namespace Engine {

void DrawRecording::Reset() {
    steps_.clear();
    vertices_.clear();
    indices_.clear();
    held_.clear();
    readBack_ = false;
    stats_ = {};
    target_ = nullptr;
    clip_.reset();
}

void DrawRecording::Hold(const Texture* t) {
    if (!t) return;
    // Neighbouring calls mostly draw from the same atlas: it is held once for the run.
    if (!held_.empty() && held_.back().get() == static_cast<const Object*>(t)) return;
    if (auto p = t->weak_from_this().lock()) held_.push_back(std::move(p));
}

void DrawRecording::SetTarget(RenderTexture* target) {
    NullBackend::SetTarget(target);
    Hold(target);
    Step s{Kind::Target, {}, {}, {}, target};
    steps_.push_back(s);
}

void DrawRecording::Clear(Color color) {
    Step s{Kind::Clear, {}, {}, {}, nullptr};
    s.quad.color = color;
    steps_.push_back(s);
}

void DrawRecording::SetClip(const std::optional<RectInt>& clip) {
    NullBackend::SetClip(clip);
    Step s{Kind::Clip, {}, {}, clip, nullptr};
    steps_.push_back(s);
}

void DrawRecording::Draw(const Quad& quad, const RenderState& state) {
    NullBackend::Draw(quad, state);
    Hold(quad.texture);
    steps_.push_back({Kind::Quad, quad, state, {}, nullptr});
}

void DrawRecording::DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                                 std::span<const int> indices, const RenderState& state) {
    NullBackend::DrawGeometry(texture, vertices, indices, state);
    Hold(texture);
    Step s{Kind::Geometry, {}, state, {}, nullptr};
    s.quad.texture = texture;
    s.firstVertex = vertices_.size();
    s.vertices = vertices.size();
    s.firstIndex = indices_.size();
    s.indices = indices.size();
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    steps_.push_back(s);
}

Image DrawRecording::ReadPixels(const RectInt& rect) {
    readBack_ = true;
    return NullBackend::ReadPixels(rect);
}

void DrawRecording::Replay(RenderBackend& b) const {
    for (const Step& s : steps_) {
        switch (s.kind) {
            case Kind::Target: b.SetTarget(s.target); break;
            case Kind::Clear: b.Clear(s.quad.color); break;
            case Kind::Clip: b.SetClip(s.clip); break;
            case Kind::Quad: b.Draw(s.quad, s.state); break;
            case Kind::Geometry:
                b.DrawGeometry(s.quad.texture, std::span<const Vertex>(vertices_.data() + s.firstVertex, s.vertices),
                               std::span<const int>(indices_.data() + s.firstIndex, s.indices), s.state);
                break;
        }
    }
}

}  // namespace Engine
