#include "engine/render/FrameSignature.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/core/Mathf.h"
#include "engine/render/DrawPiece.h"

namespace Engine {

namespace {

constexpr uint64_t kPrime = 1099511628211ull;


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

std::vector<RectInt> FrameSignature::ChangedAreas(const std::vector<Mark>& before, const std::vector<Mark>& after,
                                                  size_t maxAreas) {
    std::vector<RectInt> areas;
    auto add = [&areas](const RectInt& r) {
        if (!r.empty()) areas.push_back(r);
    };
    size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
    size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    const size_t nb = before.size() - head - tail, na = after.size() - head - tail;
    constexpr size_t kMaxTable = 1 << 16;  // beyond this the steps in between count as changed
    if (nb == na) {
        for (size_t i = head; i < head + nb; ++i)
            if (!(before[i] == after[i])) {
                add(before[i].bounds);
                add(after[i].bounds);
            }
    } else if ((nb + 1) * (na + 1) <= kMaxTable) {
        // Longest common run of the steps in between, then every step outside it is changed.
        // Kept between frames: the table is asked for again in every frame whose steps differ.
        thread_local std::vector<uint16_t> len;
        len.assign((nb + 1) * (na + 1), 0);
        auto at = [&](size_t i, size_t j) -> uint16_t& { return len[i * (na + 1) + j]; };
        for (size_t i = nb; i-- > 0;)
            for (size_t j = na; j-- > 0;)
                at(i, j) = before[head + i] == after[head + j] ? static_cast<uint16_t>(at(i + 1, j + 1) + 1)
                                                               : std::max(at(i + 1, j), at(i, j + 1));
        size_t i = 0, j = 0;
        while (i < nb && j < na) {
            if (before[head + i] == after[head + j]) {
                ++i;
                ++j;
            } else if (at(i + 1, j) >= at(i, j + 1)) {
                add(before[head + i++].bounds);
            } else {
                add(after[head + j++].bounds);
            }
        }
        for (; i < nb; ++i) add(before[head + i].bounds);
        for (; j < na; ++j) add(after[head + j].bounds);
    } else {
        RectInt area;
        for (size_t k = head; k < head + nb; ++k) area = RectInt::Union(area, before[k].bounds);
        for (size_t k = head; k < head + na; ++k) area = RectInt::Union(area, after[k].bounds);
        add(area);
    }
    // Too many pieces to look at: one area around them all.
    constexpr size_t kMaxPieces = 48;
    if (areas.size() > kMaxPieces || maxAreas <= 1) {
        RectInt all;
        for (const RectInt& r : areas) all = RectInt::Union(all, r);
        areas.clear();
        add(all);
        return areas;
    }
    // Join pieces that overlap (each pixel must be drawn once), that cost little more joined
    // than apart, or the pair that grows least, until no more than maxAreas are left.
    constexpr long kJoinSlack = 4096;  // pixels a join may add for one area fewer
    auto size = [](const RectInt& r) { return static_cast<long>(r.width) * r.height; };
    for (;;) {
        size_t bi = 0, bj = 0;
        long bestGrowth = -1;
        bool mustJoin = false;
        for (size_t i = 0; i < areas.size() && !mustJoin; ++i)
            for (size_t j = i + 1; j < areas.size(); ++j) {
                RectInt u = RectInt::Union(areas[i], areas[j]);
                long growth = size(u) - size(areas[i]) - size(areas[j]);
                if (!RectInt::Intersect(areas[i], areas[j]).empty()) {
                    bi = i, bj = j, mustJoin = true;
                    break;
                }
                if (bestGrowth < 0 || growth < bestGrowth) bi = i, bj = j, bestGrowth = growth;
            }
        if (!mustJoin && (areas.size() < 2 || (areas.size() <= maxAreas && bestGrowth > kJoinSlack))) break;
        areas[bi] = RectInt::Union(areas[bi], areas[bj]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bj));
    }
    return areas;
}

namespace {
// Eight bytes at a time (every call's data is hashed twice a frame). Each word's step is a
// bijection of the running value, so two runs that differ in one word never end equal.
inline uint64_t Fold(uint64_t h, const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    auto step = [](uint64_t v, uint64_t w) {
        v = (v ^ w) * kPrime;
        return v ^ (v >> 29);
    };
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t w;
        std::memcpy(&w, p + i, 8);
        h = step(h, w);
    }
    if (i < size) {
        uint64_t w = 0;
        std::memcpy(&w, p + i, size - i);
        h = step(h, w ^ (static_cast<uint64_t>(size - i) << 56));
    }
    return h;
}
}  // namespace

void FrameSignature::Mix(const void* data, size_t size) { hash_ = Fold(hash_, data, size); }

void FrameSignature::MixStep(const void* data, size_t size) { step_ = Fold(step_, data, size); }

// A step's number covers the clip it is drawn under as well as its own data.
void FrameSignature::BeginStep() {
    step_ = kBasis;
    bool clipped = clip_.has_value();
    step_ = Fold(step_, &clipped, sizeof clipped);
    if (clip_) step_ = Fold(step_, &*clip_, sizeof *clip_);
}

void FrameSignature::EndStep(RectInt bounds) {
    // The frame's number takes the step's whole, so a call's data is hashed once.
    hash_ = Fold(hash_, &step_, sizeof step_);
    if (target_) {
        offscreen_ = true;
        return;
    }
    RectInt area{0, 0, width(), height()};
    if (clip_) area = RectInt::Intersect(area, *clip_);
    marks_.push_back({step_, RectInt::Intersect(bounds, area)});
}

namespace {
// A call's data laid end to end, so it is hashed in a few words rather than field by field.
struct Bytes {
    unsigned char b[192];
    size_t n = 0;
    template <class T>
    void Put(const T& v) {
        static_assert(sizeof(T) <= 64);
        std::memcpy(b + n, &v, sizeof v);
        n += sizeof v;
    }
    void Texture(const Engine::Texture* t) {
        if (!t) {
            Put(uint64_t{0});
            return;
        }
        Put(t->instanceId());
        Put(t->version());
        Put(t->filterMode);
    }
    void State(const RenderState& s) {
        Put(s.blend);
        Put(s.effect);
        Put(s.tint);
    }
};
}  // namespace

void FrameSignature::MixTexture(const Texture* t) {
    Bytes b;
    b.Texture(t);
    Mix(b.b, b.n);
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
    MixStep('C');
    MixStep(color);
    hash_ = Fold(hash_, &step_, sizeof step_);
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
    Bytes b;
    b.Put('Q');
    b.Texture(q.texture);
    b.Put(q.src);
    b.Put(q.dst);
    b.Put(q.color);
    b.Put(q.angle);
    b.Put(q.pivot);
    b.Put(q.flipX);
    b.Put(q.flipY);
    b.State(state);
    MixStep(b.b, b.n);
    EndStep(QuadBounds(q));
}

void FrameSignature::DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                                  std::span<const int> indices, const RenderState& state) {
    inner_.DrawGeometry(texture, vertices, indices, state);
    stats_ = inner_.stats();
    BeginStep();
    Bytes head;
    head.Put('G');
    head.Texture(texture);
    MixStep(head.b, head.n);
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const Vertex& v : vertices) {
        x0 = std::min(x0, v.position.x), y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x), y1 = std::max(y1, v.position.y);
    }
    static_assert(sizeof(Vertex) == sizeof(Vector2) * 2 + sizeof(Color32), "vertices hashed as their bytes");
    if (!vertices.empty()) MixStep(vertices.data(), vertices.size_bytes());
    const size_t count = indices.size();
    MixStep(&count, sizeof count);
    if (!indices.empty()) MixStep(indices.data(), indices.size_bytes());
    Bytes tail;
    tail.State(state);
    MixStep(tail.b, tail.n);
    EndStep(vertices.empty() ? RectInt() : Around(x0, y0, x1, y1));
}

// A piece's steps are the window's and its marks are whole: the frame's number takes each
// step's number as the step's own call would have.
bool FrameSignature::BeginPiece(PieceStart& start) {
    if (target_ || readBack_ || !inner_.BeginPiece(start)) return false;
    start.marks = marks_.size();
    return true;
}

bool FrameSignature::EndPiece(const PieceStart& start, DrawPiece& out) {
    if (target_ || readBack_ || start.marks > marks_.size() || !inner_.EndPiece(start, out)) return false;
    out.marks.assign(marks_.begin() + static_cast<std::ptrdiff_t>(start.marks), marks_.end());
    return out.marks.size() == out.steps.size();
}

bool FrameSignature::PutPiece(const DrawPiece& piece) {
    if (target_ || readBack_ || !inner_.PutPiece(piece)) return false;
    for (const Mark& m : piece.marks) {
        hash_ = Fold(hash_, &m.hash, sizeof m.hash);
        marks_.push_back(m);
    }
    stats_ = inner_.stats();
    return true;
}

Image FrameSignature::ReadPixels(const RectInt& rect) {
    readBack_ = true;
    return inner_.ReadPixels(rect);
}

}  // namespace Engine
