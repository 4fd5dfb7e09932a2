#include "engine/render/FrameSignature.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace Engine {

namespace {

constexpr uint64_t kPrime = 1099511628211ull;

RectInt Union(const RectInt& a, const RectInt& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.xMax(), b.xMax()) - x0, std::max(a.yMax(), b.yMax()) - y0};
}

// Pixels a rectangle can touch: whole pixels around it, one more on each side for the edge
// pixels that filtering and rounding may reach.
RectInt Around(float x0, float y0, float x1, float y1) {
    int l = static_cast<int>(std::floor(x0)) - 1, t = static_cast<int>(std::floor(y0)) - 1;
    return {l, t, static_cast<int>(std::ceil(x1)) + 1 - l, static_cast<int>(std::ceil(y1)) + 1 - t};
}

RectInt QuadBounds(const Quad& q) {
    const Rect& d = q.dst;
    if (q.angle == 0.0f) return Around(d.x, d.y, d.xMax(), d.yMax());
    float px = d.x + q.pivot.x * d.width, py = d.y + q.pivot.y * d.height;
    float rad = q.angle * Mathf::Deg2Rad, c = std::cos(rad), s = std::sin(rad);
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (auto [cx, cy] : {std::pair{d.x, d.y}, {d.xMax(), d.y}, {d.x, d.yMax()}, {d.xMax(), d.yMax()}}) {
        float rx = px + (cx - px) * c - (cy - py) * s, ry = py + (cx - px) * s + (cy - py) * c;
        x0 = std::min(x0, rx), y0 = std::min(y0, ry), x1 = std::max(x1, rx), y1 = std::max(y1, ry);
    }
    return Around(x0, y0, x1, y1);
}

}  // namespace

RectInt FrameSignature::ChangedArea(const std::vector<Mark>& before, const std::vector<Mark>& after) {
    RectInt area;
    if (before.size() == after.size()) {
        // Step for step: a step drawn the same at the same place in the order changes nothing.
        for (size_t i = 0; i < before.size(); ++i)
            if (!(before[i] == after[i])) area = Union(Union(area, before[i].bounds), after[i].bounds);
        return area;
    }
    size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
    size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    for (size_t i = head; i < before.size() - tail; ++i) area = Union(area, before[i].bounds);
    for (size_t i = head; i < after.size() - tail; ++i) area = Union(area, after[i].bounds);
    return area;
}

void FrameSignature::Mix(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        hash_ = (hash_ ^ p[i]) * kPrime;
        step_ = (step_ ^ p[i]) * kPrime;
    }
}

// A step's number covers the clip it is drawn under as well as its own data.
void FrameSignature::BeginStep() {
    step_ = kBasis;
    auto fold = [this](const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) step_ = (step_ ^ p[i]) * kPrime;
    };
    bool clipped = clip_.has_value();
    fold(&clipped, sizeof clipped);
    if (clip_) fold(&*clip_, sizeof *clip_);
}

void FrameSignature::EndStep(RectInt bounds) {
    if (target_) {
        offscreen_ = true;
        return;
    }
    RectInt area{0, 0, width(), height()};
    if (clip_) area = RectInt::Intersect(area, *clip_);
    marks_.push_back({step_, RectInt::Intersect(bounds, area)});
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
    BeginStep();
    Mix('C');
    Mix(color);
    if (!target_) marks_.push_back({step_, {0, 0, width(), height()}});  // ignores the clip
    else offscreen_ = true;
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
    BeginStep();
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
    EndStep(QuadBounds(q));
}

void FrameSignature::DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                                  std::span<const int> indices, const RenderState& state) {
    inner_.DrawGeometry(texture, vertices, indices, state);
    stats_ = inner_.stats();
    BeginStep();
    Mix('G');
    MixTexture(texture);
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const Vertex& v : vertices) {
        Mix(v.position);
        Mix(v.color);
        Mix(v.uv);
        x0 = std::min(x0, v.position.x), y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x), y1 = std::max(y1, v.position.y);
    }
    Mix(indices.size());
    if (!indices.empty()) Mix(indices.data(), indices.size_bytes());
    MixState(state);
    EndStep(vertices.empty() ? RectInt() : Around(x0, y0, x1, y1));
}

Image FrameSignature::ReadPixels(const RectInt& rect) {
    readBack_ = true;
    return inner_.ReadPixels(rect);
}

}  // namespace Engine
