#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/RenderBackend.h"
#include "engine/render/SdlBackend.h"
#include "support/SoftwareBackend.h"

namespace RenderTest {

// The software SDL renderer drawing into an off-screen texture, read back for checks.
class SoftwareTarget : public ::testing::Test {
protected:
    void SetUp() override {
        backend = TestSupport::SoftwareBackend(64, 64);
        target = std::make_shared<Engine::RenderTexture>(kW, kH);
        backend->BeginFrame();
        backend->SetTarget(target.get());
        backend->Clear(Engine::Color::black());
    }
    Engine::Color32 At(int x, int y) { return backend->ReadPixels({x, y, 1, 1}).GetPixel(0, 0); }
    // Pixels of a rectangle that are not the background (black).
    int Lit(const Engine::RectInt& r) {
        auto img = backend->ReadPixels(r);
        int n = 0;
        for (auto p : img.pixels()) n += (p.r | p.g | p.b) > 24 ? 1 : 0;
        return n;
    }

    static constexpr int kW = 200, kH = 120;
    std::unique_ptr<Engine::SdlBackend> backend;
    std::shared_ptr<Engine::RenderTexture> target;
};

inline Engine::Quad Solid(float x, float y, float w, float h, Engine::Color c) {
    Engine::Quad q;
    q.dst = {x, y, w, h};
    q.color = c;
    return q;
}

}  // namespace RenderTest
