/*
 * Reads the live particles of the ParticleSystem on the same object and turns each into a world
 * position and size, then into a pixel rectangle. Place does the first step for both bounds and
 * Draw, so the two agree on where a particle is. The transform's matrix and scale are taken once
 * per call, ahead of the loop.
 */
#include "engine/render/ParticleRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

namespace Engine {
namespace {
struct Placed {
    Vector3 position;  // world
    float size;        // world units
};

// Only the x scale counts, without its sign, so a mirrored object does not give negative sizes.
float Scale(const Transform& t) { return std::fabs(t.lossyScale().x); }

// toWorld: the transform's localToWorldMatrix, taken once for all the particles.
Placed Place(const ParticleSystem& ps, const Matrix4x4& toWorld, const Particle& p, float scale) {
    // World-space particles already hold world positions; applying the matrix to them would move
    // them twice.
    Vector3 pos = ps.simulationSpace == ParticleSimulationSpace::Local ? toWorld.MultiplyPoint(p.position) : p.position;
    float size = p.startSize * scale;
    // The factor runs from 1 at birth to endSize at death: with endSize 0.5 a particle at half its
    // life gets 1 + (0.5 - 1) * 0.5 = 0.75.
    if (ps.overLifetime.enabled) size *= 1.0f + (ps.overLifetime.endSize - 1.0f) * std::clamp(p.age01(), 0.0f, 1.0f);
    return {pos, size};
}
}  // namespace

ParticleSystem* ParticleRenderer::system() const { return GetComponent<ParticleSystem>(); }

Bounds ParticleRenderer::bounds() const {
    ParticleSystem* ps = system();
    Vector3 origin = transform()->position();
    if (!ps || ps->particleCount() == 0) return Bounds(origin, Vector3::zero());
    float scale = Scale(*transform());
    float inf = std::numeric_limits<float>::infinity();
    // The infinite start values are replaced by the first particle; the early return above keeps
    // them from reaching the result when there is none.
    Vector3 lo{inf, inf, inf}, hi{-inf, -inf, -inf};
    Matrix4x4 toWorld = transform()->localToWorldMatrix();
    for (const auto& p : ps->particles()) {
        Placed q = Place(*ps, toWorld, p, scale);
        float h = q.size * 0.5f;
        lo = {std::min(lo.x, q.position.x - h), std::min(lo.y, q.position.y - h), std::min(lo.z, q.position.z)};
        hi = {std::max(hi.x, q.position.x + h), std::max(hi.y, q.position.y + h), std::max(hi.z, q.position.z)};
    }
    return Bounds((lo + hi) * 0.5f, hi - lo);
}

void ParticleRenderer::Draw(const DrawContext& ctx) const {
    ParticleSystem* ps = system();
    if (!ps || ps->particleCount() == 0) return;
    const Texture* tex = sprite && sprite->texture ? sprite->texture.get() : nullptr;
    RenderState state = renderState();
    float scale = Scale(*transform());
    bool fade = ps->overLifetime.enabled;
    // One quad is reused for all particles; the loop changes only its dst and color.
    Quad q;
    q.texture = tex;
    if (tex) q.src = sprite->rect;
    Matrix4x4 toWorld = transform()->localToWorldMatrix();
    auto toPixel = ctx.camera.pixelMapping();
    for (const auto& p : ps->particles()) {
        if (!(p.remainingLifetime > 0)) continue;  // marked dead this frame
        Placed pl = Place(*ps, toWorld, p, scale);
        if (pl.size <= 0) continue;
        float h = pl.size * 0.5f;
        // As DrawContext::ToPixelRect, with the camera's mapping taken once.
        Vector2 a = toPixel(Vector3(pl.position.x - h, pl.position.y - h, 0)),
                b = toPixel(Vector3(pl.position.x + h, pl.position.y + h, 0));
        // The mapping may flip an axis, so the corners are sorted before they form a rectangle.
        q.dst = Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
        q.color = fade ? p.startColor * Color::Lerp(Color::white(), ps->overLifetime.endColor, p.age01())
                       : p.startColor;
        ctx.backend.Draw(q, state);
    }
}

}  // namespace Engine
