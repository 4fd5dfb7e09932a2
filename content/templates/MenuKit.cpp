/*
 * Makes the menu widgets from a few building blocks: Sprite and Label create one object each, and
 * the larger controls combine them and add the component that reacts to touch. A child is placed
 * relative to its parent and gets a higher depth so that it draws on top. FinishPanel completes
 * what the Panel template starts, adding the dim and the window that callers then fill.
 */
#include "content/templates/MenuKit.h"

#include "engine/core/Transform.h"
#include "engine/render/Atlas.h"
#include "engine/widgets/TweenAlpha.h"
#include "engine/widgets/TweenScale.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UIProgressBar.h"
#include "engine/widgets/UISlider.h"
#include "engine/widgets/UISprite.h"
#include "engine/widgets/UIToggle.h"
#include "ui/localisation/LanguageSettings.h"
#include "ui/localisation/UILocalize2.h"

using namespace Engine;

const Color MenuKit::kInk = Color::FromBytes(92, 52, 28);
const Color MenuKit::kLight = Color::white();

namespace {

// Sprite applies this atlas to everything it makes; a caller that needs a picture from another
// atlas sets it on the returned sprite.
constexpr const char* kAtlas = "Panels";

}  // namespace

UISprite* MenuKit::Sprite(Transform* parent, const std::string& name, const std::string& sprite, int w, int h,
                          Vector3 pos, int depth, bool sliced) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->localPosition(pos);
    auto* s = go->AddComponent<UISprite>();
    s->atlas(Atlas::Find(kAtlas));
    s->spriteName(sprite);
    if (sliced) s->type(UIBasicSprite::Type::Sliced);
    s->SetDimensions(w, h);
    s->depth(depth);
    return s;
}

UILabel* MenuKit::Label(Transform* parent, const std::string& name, const std::string& key, int size, Vector3 pos,
                        int depth, Color color, int width, bool header) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetActive(false);  // the key is read when the localiser wakes
    go->transform()->localPosition(pos);
    auto* l = go->AddComponent<UILabel>();
    auto* fonts = Tavix::LanguageSettings::instance();
    // If the language settings hold no such font, the label keeps the one it was created with.
    if (auto f = header ? fonts->fontHeader : fonts->fontNormal) l->font(f);
    l->fontSize(size);
    // The height is one line plus 24, so size 44 starts at 68; with ResizeHeight it grows as the
    // text wraps at the fixed width.
    l->SetDimensions(width, size + 24);
    l->overflowMethod(UILabel::Overflow::ResizeHeight);
    l->multiLine(true);
    l->depth(depth);
    l->color(color);
    // Only a leading "@" marks a language key. Other text, the empty string included, is set
    // directly and does not follow the language.
    if (!key.empty() && key[0] == '@') go->AddComponent<Tavix::UILocalize2>()->key = key;
    else l->text(key);
    go->SetActive(true);
    return l;
}

UIButton* MenuKit::Button(Transform* parent, const std::string& name, const std::string& sprite,
                          const std::string& key, int w, int h, Vector3 pos, int depth) {
    UISprite* bg = Sprite(parent, name, sprite, w, h, pos, depth, true);
    bg->raycastTarget = true;
    if (!key.empty()) {
        // One line that shrinks to fit: the texts of some languages run longer.
        UILabel* l = Label(bg->transform(), "Label", key, h >= 120 ? 52 : 42, {0, 4, 0}, depth + 1, kLight, w - 36, true);
        // A button 560 by 130 gets size 52 in a width of 524, one 250 by 100 gets size 42 in 214.
        // The two calls below replace the wrapping that Label sets up.
        l->multiLine(false);
        l->overflowMethod(UILabel::Overflow::ShrinkContent);
    }
    return bg->gameObject()->AddComponent<UIButton>();
}

UIButton* MenuKit::CloseButton(Transform* parent, Vector3 pos, int depth) {
    UISprite* s = Sprite(parent, "BtnClose", "Menu_close", 110, 110, pos, depth);
    s->raycastTarget = true;
    return s->gameObject()->AddComponent<UIButton>();
}

UIButton* MenuKit::PolicyLink(Transform* parent, float y) {
    // The empty key keeps Button from adding a label of its own.
    UIButton* mask = Button(parent, "PolicyLink", "Menu_dim", "", 680, 70, {0, y, 0}, 3);
    mask->GetComponent<UIWidget>()->alpha(0.0f);
    // A sibling of the button, not a child, because the button's zero alpha would hide the text as
    // well.
    Label(parent, "Link", "@privacy.link", 42, {0, y, 0}, 4, Color::FromBytes(47, 103, 150), 680);
    return mask;
}

UIToggle* MenuKit::Toggle(Transform* parent, const std::string& name, const std::string& key, Vector3 pos, int depth) {
    GameObject* row = GameObject::Create(name, parent);
    row->transform()->localPosition(pos);
    // The label spans -330 to 110 and the switch 136 to 304, so a full-width text stops 26 short
    // of it.
    UILabel* l = Label(row->transform(), "Label", key, 46, {-110, 0, 0}, depth, kInk, 440);
    l->alignment(UILabel::Alignment::Left);
    UISprite* off = Sprite(row->transform(), "Switch", "Menu_toggle_off", 168, 84, {220, 0, 0}, depth);
    off->raycastTarget = true;
    // Lies exactly over the off picture, one depth higher, so showing or hiding this sprite alone
    // flips the look of the switch.
    UISprite* on = Sprite(off->transform(), "On", "Menu_toggle_on", 168, 84, {0, 0, 0}, depth + 1);
    auto* t = off->gameObject()->AddComponent<UIToggle>();
    t->activeSprite = Ref<UIWidget>(on);
    t->instantTween = true;
    return t;
}

UIProgressBar* MenuKit::Bar(Transform* parent, const std::string& name, int w, int h, Vector3 pos, int depth) {
    UISprite* bg = Sprite(parent, name, "Menu_bar_bg", w, h, pos, depth, true);
    // Made as wide as the background, so the fill covers it completely at full value.
    UISprite* fg = Sprite(bg->transform(), "Fill", "Menu_bar_fg", w, h, {0, 0, 0}, depth + 1, true);
    auto* bar = bg->gameObject()->AddComponent<UIProgressBar>();
    bar->backgroundWidget = Ref<UIWidget>(bg);
    bar->foregroundWidget = Ref<UIWidget>(fg);
    return bar;
}

UISlider* MenuKit::Slider(Transform* parent, const std::string& name, int w, Vector3 pos, int depth) {
    UISprite* bg = Sprite(parent, name, "Menu_bar_bg", w, 36, pos, depth, true);
    // The whole track takes touches, not just the thumb, which sticks out 24 above and below the
    // 36 high bar.
    bg->raycastTarget = true;
    UISprite* fg = Sprite(bg->transform(), "Fill", "Menu_bar_fg", w, 36, {0, 0, 0}, depth + 1, true);
    UISprite* thumb = Sprite(bg->transform(), "Thumb", "Menu_thumb", 84, 84, {0, 0, 0}, depth + 2);
    auto* s = bg->gameObject()->AddComponent<UISlider>();
    s->backgroundWidget = Ref<UIWidget>(bg);
    s->foregroundWidget = Ref<UIWidget>(fg);
    s->thumb = Ref<Transform>(thumb->transform());
    return s;
}

GameObject* MenuKit::Header(Transform* window, const std::string& key, int windowHeight, int width) {
    // For a window 760 high the centre is at 370, so the ribbon spans 310 to 430 and rises 50
    // above the window's top edge.
    UISprite* h = Sprite(window, "Header", "Menu_header", width, 120, {0, windowHeight / 2.0f - 10, 0}, 2, true);
    // One line inside the ribbon's ends, smaller where a language runs longer: a title that
    // wrapped would fill the ribbon edge to edge.
    UILabel* title = Label(h->transform(), "Title", key, 58, {0, 6, 0}, 3, kLight, width - 100, true);
    title->multiLine(false);
    title->overflowMethod(UILabel::Overflow::ShrinkContent);
    return h->gameObject();
}

void MenuKit::FinishPanel(GameObject* root, Transform*& window, int width, int height, float dimAlpha) {
    // With a dimAlpha of 0 no dim is made, so touches outside the window's widgets are not held
    // back.
    if (dimAlpha > 0.0f) {
        UISprite* dim = Sprite(root->transform(), "Dim", "Menu_dim", 2400, 4000, {0, 0, 0}, 0, true);
        dim->alpha(dimAlpha);
        dim->raycastTarget = true;  // the board below takes no touch while a menu is open
        auto* fade = dim->gameObject()->AddComponent<TweenAlpha>();
        fade->from = 0;
        fade->to = dimAlpha;
        fade->duration = 0.18f;
        // Both tweens are left disabled and play only once something enables them. The dim already
        // has its final alpha, so it looks right even if the fade never runs.
        fade->enabled(false);
    }
    GameObject* w = GameObject::Create("Window", root->transform());
    window = w->transform();
    // A width or height of 0 gives a window without a frame. Where there is one, it takes touches,
    // so a tap between the buttons stops at the window and does not reach the dim.
    if (width > 0 && height > 0) Sprite(window, "Frame", "Menu_window", width, height, {0, 0, 0}, 1, true)->raycastTarget = true;
    auto* pop = w->AddComponent<TweenScale>();
    pop->from = Vector3{0.85f, 0.85f, 1};
    pop->to = Vector3::one();
    pop->duration = 0.18f;
    pop->method = UITweener::Method::EaseOut;
    pop->enabled(false);
}
