#pragma once
// The effects tests' pixel set-up: sprites of one colour, and a camera that draws the middle of
// the world into a target whose pixels are read back from the display's back-end.
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

inline std::shared_ptr<Engine::Sprite> SolidSprite(int w, int h, Engine::Color32 c, float ppu) {
    auto s = std::make_shared<Engine::Sprite>();
    s->texture = std::make_shared<Engine::Texture>(w, h, c);
    s->rect = {0, 0, static_cast<float>(w), static_cast<float>(h)};
    s->pixelsPerUnit = ppu;
    return s;
}

// A square sprite of one world unit at pos.
inline Engine::SpriteRenderer* SpriteAt(const char* name, Engine::Color32 c, Engine::Vector3 pos = {}) {
    auto* go = Engine::GameObject::Create(name);
    go->transform()->position(pos);
    auto* r = go->AddComponent<Engine::SpriteRenderer>();
    r->sprite = SolidSprite(10, 10, c, 10);  // one world unit
    return r;
}

// From z -10, five units up and down, on black, into a 100 x 100 target: ten pixels a unit, the
// world's origin at pixel (50, 50).
inline void AimForPixels(Engine::Camera* cam) {
    cam->transform()->position({0, 0, -10});
    cam->orthographicSize = 5;
    cam->backgroundColor = Engine::Color::black();
    cam->targetTexture = std::make_shared<Engine::RenderTexture>(100, 100);
}

inline Engine::Camera* PixelCamera() {
    auto* cam = Engine::GameObject::Create("camera")->AddComponent<Engine::Camera>();
    AimForPixels(cam);
    return cam;
}

// Pixel (x, y) of the camera's target as last drawn.
inline Engine::Color32 PixelAt(Engine::Display& display, const Engine::Camera* cam, int x, int y) {
    auto& b = display.backend();
    b.SetTarget(cam->targetTexture.get());
    Engine::Color32 c = b.ReadPixels({x, y, 1, 1}).GetPixel(0, 0);
    b.SetTarget(nullptr);
    return c;
}
