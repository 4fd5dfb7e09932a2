/*
 * Records drawing steps as plain data and replays them against the backend of the camera being
 * drawn. The recording methods only append to steps_; ids, default sizes and targets are resolved
 * in Execute, in recorded order, so a temporary must be obtained before a step that uses it.
 * Textures outlive a replay in pool_, while the ids that may be used are tracked afresh each time.
 */
#include "engine/render/CommandBuffer.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/WorldRenderer.h"

namespace Engine {

// Sizes of 0 or less are stored as given and resolved at replay, so they follow a camera target
// that changes size.
void CommandBuffer::GetTemporaryRT(int id, int width, int height, FilterMode filter) {
    Step s;
    s.kind = StepKind::GetTemporary;
    s.id = id;
    s.width = width;
    s.height = height;
    s.filter = filter;
    steps_.push_back(std::move(s));
}

void CommandBuffer::ReleaseTemporaryRT(int id) {
    Step s;
    s.kind = StepKind::ReleaseTemporary;
    s.id = id;
    steps_.push_back(std::move(s));
}

void CommandBuffer::SetRenderTarget(int id) {
    Step s;
    s.kind = StepKind::SetTarget;
    s.id = id;
    steps_.push_back(std::move(s));
}

void CommandBuffer::ClearRenderTarget(Color color) {
    Step s;
    s.kind = StepKind::ClearTarget;
    s.color = color;
    steps_.push_back(std::move(s));
}

// The material is shared, not copied: changes made to it after recording show in later replays.
void CommandBuffer::DrawRenderer(WorldRenderer* renderer, std::shared_ptr<Material> material) {
    Step s;
    s.kind = StepKind::DrawRenderer;
    s.renderer = renderer;
    s.material = std::move(material);
    steps_.push_back(std::move(s));
}

void CommandBuffer::Blit(int source, int dest, std::shared_ptr<Material> material) {
    Step s;
    s.kind = StepKind::Blit;
    s.id = source;
    s.dest = dest;
    s.material = std::move(material);
    steps_.push_back(std::move(s));
}

void CommandBuffer::Execute(const DrawContext& ctx) const {
    RenderBackend& b = ctx.backend;
    // Taken before any step runs, since later steps change what the backend reports as its target
    // and clip.
    RenderTexture* cameraTarget = b.target();
    auto cameraClip = b.clip();
    // Holds the ids obtained in this replay only. A texture left in pool_ by an earlier frame
    // cannot be used until its GetTemporary step runs again.
    std::map<int, RenderTexture*> live;
    auto targetOf = [&](int id) -> RenderTexture* {
        if (id == kCameraTarget) return cameraTarget;
        auto it = live.find(id);
        return it == live.end() ? nullptr : it->second;
    };
    // Null is a valid camera target (the window), so failure is judged by the id as well. A failed
    // bind leaves target and clip as they were; a temporary is drawn without the camera's clip.
    auto bind = [&](int id) {
        RenderTexture* t = targetOf(id);
        if (id != kCameraTarget && !t) return false;  // never made or already released
        b.SetTarget(t);
        b.SetClip(id == kCameraTarget ? cameraClip : std::nullopt);
        return true;
    };
    for (const Step& s : steps_) {
        switch (s.kind) {
            case StepKind::GetTemporary: {
                // The camera target's size by default, so world-to-pixel mapping lines up with it.
                int w = s.width > 0 ? s.width : ctx.camera.targetWidth();
                int h = s.height > 0 ? s.height : ctx.camera.targetHeight();
                if (w <= 0 || h <= 0) break;
                auto& rt = pool_[s.id];
                // Remade only when the size differs. Nothing here clears a reused texture, so
                // steps that need a blank one must clear it.
                if (!rt || rt->width() != w || rt->height() != h) rt = std::make_shared<RenderTexture>(w, h);
                rt->filterMode = s.filter;
                live[s.id] = rt.get();
                break;
            }
            // Only the id is forgotten; the texture stays in pool_ for the next replay.
            case StepKind::ReleaseTemporary: live.erase(s.id); break;
            case StepKind::SetTarget: bind(s.id); break;
            case StepKind::ClearTarget: b.Clear(s.color); break;
            case StepKind::DrawRenderer:
                if (auto* r = s.renderer.get()) {
                    if (s.material)
                        r->DrawWith(ctx, *s.material);
                    else
                        r->Draw(ctx);
                }
                break;
            case StepKind::Blit: {
                RenderTexture* src = targetOf(s.id);
                // The source is checked first, so a missing one leaves the target unchanged. A
                // window as source is null and skips the copy too. After a copy, dest stays bound
                // for the steps that follow.
                if (!src || !bind(s.dest)) break;
                Quad q;
                q.texture = src;
                // Read after bind, so this is the size of the destination and the source is
                // stretched to it.
                q.dst = Rect(0, 0, static_cast<float>(b.targetWidth()), static_cast<float>(b.targetHeight()));
                RenderState st;
                if (s.material)
                    st = s.material->state();
                else
                    st.blend = BlendMode::None;
                b.Draw(q, st);
                break;
            }
        }
    }
    // Steps may end on a temporary, and whatever the camera draws next uses this same backend.
    b.SetTarget(cameraTarget);
    b.SetClip(cameraClip);
}

}  // namespace Engine
