/*
 * Runs a ParticleSystem and a ParticleRenderer under a camera and inspects the quads that reach
 * the backend. QuadRecorder stands in as the display's backend and holds one frame of quads.
 * Particles are edited through a copy and written back with SetParticles, which gives known
 * positions and lifetimes to compare with pixel values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/NullBackend.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/ParticleSystem.h"

using namespace Engine;

namespace {

// Keeps the quads of the last frame.
class QuadRecorder : public NullBackend {
public:
    void BeginFrame() override {
        NullBackend::BeginFrame();
        quads.clear();
    }
    void Draw(const Quad& q, const RenderState& s) override {
        NullBackend::Draw(q, s);
        quads.push_back(q);
    }
    std::vector<Quad> quads;
};

TEST(ParticleRendererTest, OneQuadPerLiveParticleWhereTheParticleIs) {
    World world;
    auto rec = std::make_unique<QuadRecorder>();
    // The display takes ownership of the recorder; this pointer is good only while the display
    // lives.
    QuadRecorder* quads = rec.get();
    Display display(std::move(rec));
    GameObject::Create("camera")->AddComponent<Camera>();  // 10 units high over 960 pixels

    GameObject* go = GameObject::Create("fx");
    go->transform()->position({1, 0, 0});
    go->transform()->localScale({2, 2, 2});
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->emission.rateOverTime = 0;
    ps->playOnAwake = false;
    ps->startColor = Color(1, 0, 0, 1);
    ps->startSize = 0.5f;
    auto* r = go->AddComponent<ParticleRenderer>();

    ps->Emit(1);
    std::vector<Particle> p(ps->particles());
    p[0].position = {0.5f, 0, 0};  // local: world x = 1 + 2 * 0.5
    // Without velocity the step below leaves the particle at world x = 2.
    p[0].velocity = {};
    ps->SetParticles(p);
    // Emitted after the edit, so the edited particle stays first and gives quads[0].
    ps->Emit(2);
    world.Step(1 / 60.f);
    ASSERT_EQ(quads->quads.size(), 3u);
    const Quad& q = quads->quads[0];
    EXPECT_NEAR(q.dst.width, 96.0f, 0.01f);  // 0.5 units x scale 2 x 96 pixels a unit
    // The view's centre is pixel (270, 480); two units to the right gives x = 462.
    EXPECT_NEAR(q.dst.x + q.dst.width / 2, 270.0f + 2 * 96.0f, 0.01f);
    EXPECT_NEAR(q.dst.y + q.dst.height / 2, 480.0f, 0.01f);
    EXPECT_EQ(q.color, Color(1, 0, 0, 1));
    EXPECT_GT(r->bounds().size().x, 0.0f);

    // Fading over the lifetime; a particle marked dead is not drawn.
    ps->overLifetime.enabled = true;
    ps->overLifetime.endColor = Color(1, 1, 1, 0);
    p = ps->particles();
    p[0].startLifetime = 2;
    p[0].remainingLifetime = 1;  // half-way
    p[1].remainingLifetime = 0;
    ps->SetParticles(p);
    // Draws without stepping the world, so nothing ages: alpha is exactly half-way from 1 to 0,
    // and the dead particle is still in the list for the renderer to skip.
    display.RenderFrame();
    ASSERT_EQ(quads->quads.size(), 2u);
    EXPECT_NEAR(quads->quads[0].color.a, 0.5f, 1e-4f);
}

}  // namespace
