#pragma once
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/NullBackend.h"

namespace Engine {

// A backend that keeps the calls it is given, so a frame walked once (to tell whether it
// changed) can be handed to the real backend without walking the scene again. The textures it
// names are held until the next Reset, so a picture dropped later in the same walk stays valid.
// A walk that read pixels back cannot be replayed: what it did with them is not in the calls.
class DrawRecording : public NullBackend {
public:
    using NullBackend::NullBackend;

    // Forgets the calls (keeping the room for the next frame's).
    void Reset();
    // Whether Replay gives the same calls as the walk did.
    bool replayable() const { return !readBack_; }
    // The calls in order, on another backend; in a part frame, the quads that cannot reach the
    // backend's PartFrameReach are left out.
    void Replay(RenderBackend& b) const;
    size_t calls() const { return steps_.size(); }

    enum class Kind { Target, Clear, Clip, Quad, Geometry };
    struct Step {
        Kind kind;
        Quad quad;  // Quad: the quad; Geometry: its texture; Clear: its colour
        RenderState state;
        std::optional<RectInt> clip;
        RenderTexture* target = nullptr;
        size_t firstVertex = 0, vertices = 0, firstIndex = 0, indices = 0;
    };
    // Whether steps [at, at + count) are all quads.
    bool QuadsOnly(size_t at, size_t count) const;
    // Puts quads in place of steps [at, at + count): all quads, as QuadsOnly tells, so no
    // vertices move. The pictures the new quads draw are added to `held` (which the caller keeps
    // for as long as the recording draws them).
    void ReplaceQuads(size_t at, size_t count, std::span<const Step> quads,
                      std::vector<std::shared_ptr<const Object>>& held);
    std::span<const Step> steps() const { return steps_; }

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
    void Hold(const Texture* t);
    void Hold(const std::shared_ptr<const Object>& p);

    std::vector<Step> steps_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<std::shared_ptr<const Object>> held_;
    bool readBack_ = false;
};

}  // namespace Engine
