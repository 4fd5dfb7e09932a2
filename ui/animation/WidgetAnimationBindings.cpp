#include "ui/animation/WidgetAnimationBindings.h"

#include <string>

#include "engine/anim/AnimationBindings.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/UIRect.h"
#include "engine/widgets/UISprite.h"
#include "engine/widgets/UIWidget.h"

namespace Tavix {
namespace {

void BindChannel(const char* property, float Engine::Color::*channel) {
    Engine::AnimationBindings::SetFloat(property, [channel](Engine::GameObject& go, float v) {
        if (auto* w = go.GetComponent<Engine::UIWidget>()) {
            Engine::Color c = w->color();
            c.*channel = v;
            w->color(c);
        }
    });
}

}  // namespace

void WidgetAnimationBindings::Install() {
    if (Engine::AnimationBindings::Has(Engine::ClipProperty::Alpha)) return;
    Engine::AnimationBindings::SetFloat(Engine::ClipProperty::Alpha, [](Engine::GameObject& go, float v) {
        if (auto* r = go.GetComponent<Engine::UIRect>()) r->alpha(v);
    });
    BindChannel(Engine::ClipProperty::ColorR, &Engine::Color::r);
    BindChannel(Engine::ClipProperty::ColorG, &Engine::Color::g);
    BindChannel(Engine::ClipProperty::ColorB, &Engine::Color::b);
    BindChannel(Engine::ClipProperty::ColorA, &Engine::Color::a);
    Engine::AnimationBindings::SetText(Engine::ClipProperty::SpriteName, [](Engine::GameObject& go, const std::string& v) {
        if (auto* s = go.GetComponent<Engine::UISprite>()) s->spriteName(v);
    });
}

}  // namespace Tavix
