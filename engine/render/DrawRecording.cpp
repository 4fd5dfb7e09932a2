/*
 * Keeps a frame's drawing calls as a list of steps that can be replayed into another backend, cut
 * into pieces or patched in place. Drawing calls also go to the NullBackend base, then append a
 * step; geometry is copied into shared vertex and index arrays that steps refer to by offset.
 * Textures owned by a shared_ptr are held alongside, so the steps' raw pointers outlive the
 * caller's use. A piece is taken between BeginPiece and EndPiece on the same recording, without a
 * Reset between them.
 */
#include "engine/render/DrawRecording.h"

#include <algorithm>

#include "engine/render/DrawPiece.h"

namespace Engine {

void DrawRecording::Reset() {
    steps_.clear();
    vertices_.clear();
    indices_.clear();
    held_.clear();
    // A set read-back flag or target makes the piece methods refuse, so both must go before the
    // recording is reused.
    readBack_ = false;
    stats_ = {};
    target_ = nullptr;
    clip_.reset();
}

void DrawRecording::Hold(const std::shared_ptr<const Object>& p) {
    if (p && (held_.empty() || held_.back() != p)) held_.push_back(p);
}

bool DrawRecording::BeginPiece(PieceStart& start) {
    if (target_ || readBack_) return false;
    start.steps = steps_.size();
    start.vertices = vertices_.size();
    start.indices = indices_.size();
    start.draws = stats_.draws;
    return true;
}

bool DrawRecording::EndPiece(const PieceStart& start, DrawPiece& out) {
    // Fewer steps than at the start means the recording was reset meanwhile, and the noted offsets
    // no longer apply.
    if (target_ || readBack_ || start.steps > steps_.size()) return false;
    out.steps.clear();
    out.vertices.assign(vertices_.begin() + static_cast<std::ptrdiff_t>(start.vertices), vertices_.end());
    out.indices.assign(indices_.begin() + static_cast<std::ptrdiff_t>(start.indices), indices_.end());
    out.held.clear();
    for (size_t i = start.steps; i < steps_.size(); ++i) {
        Step st = steps_[i];
        // Target, clear and clip steps belong to the surrounding frame, so a stretch with one is
        // refused; out is then partly filled and must not be used.
        if (st.kind != Kind::Quad && st.kind != Kind::Geometry) return false;
        // Offsets become relative to the piece: geometry at vertex 120 in a piece begun at 100 is
        // stored as 20, and PutPiece into a recording of 300 vertices makes it 320.
        st.firstVertex -= start.vertices;
        st.firstIndex -= start.indices;
        out.steps.push_back(st);
        if (const Texture* t = st.quad.texture)
            if (out.held.empty() || out.held.back().get() != static_cast<const Object*>(t))
                if (auto p = t->weak_from_this().lock()) out.held.push_back(std::move(p));
    }
    out.draws = stats_.draws - start.draws;
    return true;
}

bool DrawRecording::PutPiece(const DrawPiece& piece) {
    if (target_ || readBack_) return false;
    // Taken before the arrays grow, since the piece's data lands at their old ends.
    const size_t v0 = vertices_.size(), i0 = indices_.size();
    for (Step st : piece.steps) {
        st.firstVertex += v0;
        st.firstIndex += i0;
        steps_.push_back(st);
    }
    vertices_.insert(vertices_.end(), piece.vertices.begin(), piece.vertices.end());
    indices_.insert(indices_.end(), piece.indices.begin(), piece.indices.end());
    for (const auto& p : piece.held) Hold(p);
    stats_.draws += piece.draws;
    return true;
}

void DrawRecording::Hold(const Texture* t) {
    if (!t) return;
    // Neighbouring calls mostly draw from the same atlas: it is held once for the run.
    if (!held_.empty() && held_.back().get() == static_cast<const Object*>(t)) return;
    // The lock gives null for a texture no shared_ptr owns; it is then drawn without being held,
    // and its owner must keep it alive.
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
    // Offsets rather than pointers, because later appends may reallocate the arrays.
    s.firstVertex = vertices_.size();
    s.vertices = vertices.size();
    s.firstIndex = indices_.size();
    s.indices = indices.size();
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    steps_.push_back(s);
}

Image DrawRecording::ReadPixels(const RectInt& rect) {
    // Stays set until Reset, as pixels read back may have influenced the calls that follow.
    readBack_ = true;
    return NullBackend::ReadPixels(rect);
}

bool DrawRecording::QuadsOnly(size_t at, size_t count) const {
    if (at + count > steps_.size()) return false;
    for (size_t i = at; i < at + count; ++i)
        if (steps_[i].kind != Kind::Quad) return false;
    return true;
}

// Steps after the range shift when the lengths differ: five quads for three at step 10 move old
// step 13 to 15, and the caller must adjust its own indices, as QuickFrame does.
void DrawRecording::ReplaceQuads(size_t at, size_t count, std::span<const Step> quads,
                                 std::vector<std::shared_ptr<const Object>>& held) {
    const auto first = steps_.begin() + static_cast<std::ptrdiff_t>(at);
    if (quads.size() == count) {
        std::copy(quads.begin(), quads.end(), first);
    } else {
        steps_.erase(first, first + static_cast<std::ptrdiff_t>(count));
        steps_.insert(steps_.begin() + static_cast<std::ptrdiff_t>(at), quads.begin(), quads.end());
    }
    // The new textures go to the caller's list, not held_, so they can be released when the same
    // range is replaced again.
    for (const Step& s : quads)
        if (const Texture* t = s.quad.texture)
            if (held.empty() || held.back().get() != static_cast<const Object*>(t))
                if (auto p = t->weak_from_this().lock()) held.push_back(std::move(p));
}

void DrawRecording::Replay(RenderBackend& b) const {
    const std::optional<RectInt> reach = b.PartFrameReach();
    const bool noteShown = reach && b.notesStillShown();
    for (const Step& s : steps_) {
        // An unrotated quad is skipped when its rectangle, widened by 4 pixels a side, misses the
        // reach: x from 100 to 120 is tested as 96 to 124. Rotated quads can extend beyond dst, so
        // they are sent on, as is geometry.
        if (reach && s.kind == Kind::Quad && s.quad.angle == 0.0f) {
            const Rect& d = s.quad.dst;
            if (RectInt::Intersect(RectInt::FromEdges(d.x - 4, d.y - 4, d.xMax() + 4, d.yMax() + 4), *reach).empty()) {
                if (noteShown) b.StillShown(s.quad.texture, s.state.effect);
                continue;
            }
        }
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
