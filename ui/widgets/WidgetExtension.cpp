#include "ui/widgets/WidgetExtension.h"

#include "core/scene/SceneObjectExtension.h"
#include "engine/core/Log.h"
#include "engine/render/Atlas.h"
#include "engine/render/Texture.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"

namespace Tavix {

void WidgetExtension::ChangeSprite(Engine::UISprite* sprite, const std::string& spriteName, bool pixelPerfect) {
    if (!sprite || sprite->isDestroyed() || !sprite->atlas()) return;
    if (!sprite->atlas()->HasSprite(spriteName)) return;
    sprite->spriteName(spriteName);
    if (pixelPerfect) sprite->MakePixelPerfect();
}

std::shared_ptr<Engine::Texture> WidgetExtension::ToTexture2D(Engine::UISprite* sprite, bool useAlpha) {
    std::shared_ptr<Engine::Sprite> entry = sprite ? sprite->GetAtlasSprite() : nullptr;
    const Engine::Texture* atlasTexture = entry && entry->texture ? entry->texture.get() : nullptr;
    if (!atlasTexture || !atlasTexture->isReadable()) {
        Engine::Log::Error("[TAVIX::WidgetExtension] ToTexture2D:: no readable sprite");
        return nullptr;
    }
    const int x = static_cast<int>(entry->rect.x), y = static_cast<int>(entry->rect.y);
    const int w = static_cast<int>(entry->rect.width), h = static_cast<int>(entry->rect.height);
    auto out = std::make_shared<Engine::Texture>(w > 0 ? w : 0, h > 0 ? h : 0);
    const Engine::Color32 white(255, 255, 255, 255);
    // Only the sprite's area is read (the atlas need not come back whole); both pictures keep
    // row 0 at the top, so rows copy straight across. Parts outside the atlas stay transparent.
    const Engine::RectInt inside = Engine::RectInt::Intersect({x, y, w > 0 ? w : 0, h > 0 ? h : 0},
                                                              {0, 0, atlasTexture->width(), atlasTexture->height()});
    const Engine::Image area = atlasTexture->ReadArea(inside);
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            int sx = x + c, sy = y + r;
            Engine::Color32 px(0, 0, 0, 0);
            if (inside.Contains(sx, sy)) px = area.GetPixel(sx - inside.x, sy - inside.y);
            out->SetPixel(c, r, !useAlpha && px.a == 0 ? white : px);
        }
    out->Apply();
    return out;
}

void WidgetExtension::ToggleActive(Engine::Component* widget) {
    if (!widget || widget->isDestroyed() || !widget->gameObject()) return;
    ToggleActive(widget, !widget->gameObject()->activeInHierarchy());
}

void WidgetExtension::ToggleActive(Engine::Component* widget, bool active) {
    if (!widget || widget->isDestroyed() || !widget->gameObject()) return;
    SceneObjectExtension::ToggleActive(widget->gameObject(), active);
}

void WidgetExtension::SetText(const std::vector<Engine::UILabel*>& labels, const std::string& text) {
    for (auto* l : labels)
        if (l && !l->isDestroyed()) l->text(text);
}

void WidgetExtension::ToggleItems(const std::vector<Engine::Component*>& items, int index, bool onlyOne,
                                  bool reversed) {
    for (size_t n = 0; n < items.size(); ++n) {
        Engine::Component* item = items[n];
        if (!item || item->isDestroyed() || !item->gameObject()) continue;
        const long long i = static_cast<long long>(n);
        bool on;
        if (onlyOne) on = reversed ? i != index : i == index;
        else on = reversed ? i > index : i <= index;
        item->gameObject()->SetActive(on);
    }
}

}  // namespace Tavix
