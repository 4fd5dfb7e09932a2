/*
 * Creates the objects that panel templates are put together from, each call adding a child to a
 * given parent and returning the component that the caller wires or adjusts. Sprite and Label are
 * the base: cards, ribbons, buttons, offers and the coin counter are composed from them. Tweens
 * and clips are set up here but left stopped, to be played by the panel or a listener. Depths are
 * relative within a composed piece, with content usually two above its background, so a caller
 * must leave room between neighbouring pieces.
 */
#include "content/templates/PanelKit.h"

#include "content/templates/EffectTemplates.h"
#include "content/templates/TemplateKit.h"
#include "core/scene/SceneObjectExtension.h"
#include "engine/anim/Animation.h"
#include "engine/core/Transform.h"
#include "engine/render/Atlas.h"
#include "engine/render/ParticleSystem.h"
#include "engine/widgets/TweenAlpha.h"
#include "engine/widgets/TweenScale.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"
#include "engine/widgets/UITexture.h"
#include "engine/widgets/UIWidget.h"
#include "game/effects/ParticleBurstControl.h"
#include "runtime/pool/PrefabUtil.h"
#include "screens/offers/WidgetProductBuyAd.h"
#include "screens/offers/WidgetProductBuyMoney.h"
#include "screens/rewards/VPanelCompleteBuy.h"
#include "screens/rewards/WidgetCoinBurst.h"
#include "ui/animation/AnimationEndListener.h"
#include "ui/localisation/UILocalize2.h"
#include "ui/sound/SoundPlaySingle.h"
#include "ui/sound/SoundPlayUI.h"
#include "ui/widgets/UIParticleWidget.h"

using namespace Engine;

namespace {
constexpr const char* kSfx = "SFX";
constexpr const char* kClickSound = "SFX_button";
constexpr float kCoinBurstScale = 160.0f;
}  // namespace

Transform* PanelKit::Window(GameObject* root, float seconds) {
    GameObject* win = GameObject::Create("Window", root->transform());
    // The window has no sprite of its own, so a plain widget gives the alpha tween something to
    // act on.
    win->AddComponent<UIWidget>();
    // Both tweens share one duration, so growing from 0.82 to full size and fading in end
    // together.
    auto* scale = win->AddComponent<TweenScale>();
    scale->from = {0.82f, 0.82f, 1};
    scale->to = {1, 1, 1};
    scale->duration = seconds;
    scale->method = UITweener::Method::EaseOut;
    scale->enabled(false);  // played by the panel
    auto* alpha = win->AddComponent<TweenAlpha>();
    alpha->from = 0;
    alpha->to = 1;
    alpha->duration = seconds;
    alpha->enabled(false);
    return win->transform();
}

void PanelKit::Sound(GameObject* root, const std::string& itemId) {
    auto* s = root->AddComponent<Tavix::SoundPlaySingle>();
    s->trigger = Tavix::SoundPlaySingle::Trigger::None;  // the panel plays it when it shows
    s->target = {kSfx, itemId, false};
}

UISprite* PanelKit::Sprite(Transform* parent, const std::string& name, const std::string& sprite, int w, int h,
                           Vector3 pos, int depth, bool sliced, const std::string& atlas) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->localPosition(pos);
    auto* s = go->AddComponent<UISprite>();
    s->atlas(Atlas::Find(atlas));
    s->spriteName(sprite);
    // Slicing stretches the middle of the sprite and keeps its borders, which suits cards and
    // buttons of many sizes; icons are left unsliced.
    if (sliced) s->type(UIBasicSprite::Type::Sliced);
    s->SetDimensions(w, h);
    s->depth(depth);
    return s;
}

UISprite* PanelKit::Card(Transform* parent, int w, int h, Vector3 pos) {
    return Sprite(parent, "Card", "pnl_window", w, h, pos, 0, true);
}

UILabel* PanelKit::Ribbon(Transform* parent, const std::string& key, int w, Vector3 pos) {
    UISprite* r = Sprite(parent, "Ribbon", "pnl_ribbon", w, 150, pos, 4, true);
    // The title is a child of the ribbon and moves with it. A ribbon 640 wide gives the text 500,
    // which keeps 70 units free at each end.
    return Label(r->transform(), "Title", key, 64, {0, 14, 0}, 5, White(), w - 140);
}

UILabel* PanelKit::Label(Transform* parent, const std::string& name, const std::string& text, int size, Vector3 pos,
                         int depth, Color color, int width) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->localPosition(pos);
    auto* l = go->AddComponent<UILabel>();
    l->fontSize(size);
    l->text(text);
    // The box is 24 units higher than the font size, so a size of 54 gets a height of 78.
    l->SetDimensions(width, size + 24);
    l->depth(depth);
    l->color(color);
    // The shadow depends on an exact match with White(); a slightly different white gets none.
    if (color == White()) {
        l->effectStyle(UILabel::Effect::Shadow);
        l->effectColor = Color{0, 0, 0, 0.35f};
        l->effectDistance = {0, 4};
    }
    // The key is kept with its '@'. Plain text such as the "0" of a counter gets no localiser,
    // which leaves the label free for code to set.
    if (!text.empty() && text[0] == '@') go->AddComponent<Tavix::UILocalize2>()->key = text;
    return l;
}

UITexture* PanelKit::Texture(Transform* parent, const std::string& name, int w, int h, Vector3 pos, int depth) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->localPosition(pos);
    auto* t = go->AddComponent<UITexture>();
    t->SetDimensions(w, h);
    t->depth(depth);
    return t;
}

// The sprite is both the picture and the touch area, and the label is its child. The font size
// follows the height in whole numbers: a button of 380 x 130 gets size 52 and a text width of 340.
UIButton* PanelKit::Button(Transform* parent, const std::string& name, const std::string& sprite,
                           const std::string& text, int w, int h, Vector3 pos, int depth) {
    UISprite* s = Sprite(parent, name, sprite, w, h, pos, depth, true);
    s->raycastTarget = true;
    if (!text.empty()) Label(s->transform(), "Label", text, h * 2 / 5, {0, 6, 0}, depth + 2, White(), w - 40);
    auto* b = s->gameObject()->AddComponent<UIButton>();
    auto* click = s->gameObject()->AddComponent<Tavix::SoundPlayUI>();
    click->target = {kSfx, kClickSound, false};
    return b;
}

// Wired like Button, but the sprite is not sliced and there is no label, as the cross is part of
// the picture.
UIButton* PanelKit::CloseX(Transform* parent, Vector3 pos, int depth) {
    UISprite* s = Sprite(parent, "BtnClose", "pnl_close_x", 96, 100, pos, depth);
    s->raycastTarget = true;
    auto* b = s->gameObject()->AddComponent<UIButton>();
    s->gameObject()->AddComponent<Tavix::SoundPlayUI>()->target = {kSfx, kClickSound, false};
    return b;
}

// The button, click sound and offer component sit on one object, and the offer refers to that
// button as its btnBuy. The caller still has to fill the offer's remaining fields and then call
// Check.
template <class T>
T* PanelKit::Offer(Transform* parent, const std::string& name, const std::string& sprite, const std::string& text,
                   int w, int h, Vector3 pos, int depth) {
    UISprite* s = Sprite(parent, name, sprite, w, h, pos, depth, true);
    s->raycastTarget = true;
    GameObject* go = s->gameObject();
    auto* b = go->AddComponent<UIButton>();
    go->AddComponent<Tavix::SoundPlayUI>()->target = {kSfx, kClickSound, false};
    T* offer = go->AddComponent<T>();
    offer->btnBuy = b;
    // Icon at the left, text in what remains up to 16 units from the right edge. For 400 x 140 the
    // icon is 77, centred at -137.5; the text starts at -91 and is 275 wide, so it ends at 184 and
    // its middle is 46.5.
    int icon = h * 11 / 20;
    float iconX = -w / 2.0f + 24 + icon / 2.0f;
    float textX = iconX + icon / 2.0f + 8;  // left edge of the text area
    int textW = static_cast<int>(w / 2.0f - 16 - textX);
    float textMid = textX + textW / 2.0f;
    // Decided at compile time, so lblPrice is needed only on the coin offer; every other T takes
    // the video layout.
    if constexpr (std::is_same_v<T, WidgetProductBuyMoney>) {
        Sprite(s->transform(), "Coin", "SkillCoin", icon, icon, {iconX, 4, 0}, depth + 2, false, kGameAtlas);
        Label(s->transform(), "Text", text, h / 5, {textMid, h * 0.2f, 0}, depth + 2, White(), textW);
        offer->lblPrice = Label(s->transform(), "Price", "0", h / 3, {textMid, -h * 0.1f, 0}, depth + 2, White(), textW);
    } else {
        Sprite(s->transform(), "Video", "pnl_icon_video", icon * 4 / 3, icon, {iconX + 6, 4, 0}, depth + 2);
        // The video icon is a third wider, so the text starts further right and its width is
        // worked out again. In the 400 x 140 example it starts at about -65 and is 249 wide, still
        // ending at 184.
        textX += icon / 3.0f;
        textW = static_cast<int>(w / 2.0f - 16 - textX);
        Label(s->transform(), "Text", text, h * 2 / 7, {textX + textW / 2.0f, 6, 0}, depth + 2, White(), textW);
    }
    return offer;
}

// The body of Offer is in this file, so other files can link only to the types instantiated here.
// A new offer type needs its own line.
template WidgetProductBuyAd* PanelKit::Offer<WidgetProductBuyAd>(Transform*, const std::string&, const std::string&,
                                                                 const std::string&, int, int, Vector3, int);
template WidgetProductBuyMoney* PanelKit::Offer<WidgetProductBuyMoney>(Transform*, const std::string&,
                                                                       const std::string&, const std::string&, int,
                                                                       int, Vector3, int);

// Separate from Offer because fields are still missing when Offer returns. A null offer is
// skipped.
void PanelKit::Check(WidgetProductBuy* offer) {
    if (offer) offer->CheckSetup();
}

WidgetCoinBurst* PanelKit::CoinCounter(Transform* parent, Vector3 pos, int depth, Vector3 from) {
    UISprite* pill = Sprite(parent, "CoinCounter", "pnl_pill", 300, 84, pos, depth, true);
    Transform* t = pill->transform();
    UISprite* coin = Sprite(t, "Coin", "SkillCoin", 76, 76, {-112, 2, 0}, depth + 2, false, kGameAtlas);
    auto* anim = coin->gameObject()->AddComponent<Animation>();
    anim->playAutomatically = false;
    // The coin swells to 1.25 within 0.08 seconds and is back at its own size at 0.2, so the clip
    // can be replayed without leaving the icon enlarged.
    TemplateKit::AddClip(anim, TemplateKit::ScaleClip("coin_bump", "", {{0, 1}, {0.08f, 1.25f}, {0.2f, 1}}), true);
    UILabel* amount = Label(t, "Amount", "0", 48, {30, 4, 0}, depth + 2, White(), 200);
    auto* burst = pill->gameObject()->AddComponent<WidgetCoinBurst>();
    burst->lblCoin = amount;
    burst->animCoin = anim;
    // Placed under the parent rather than the pill, so `from` is measured in the same space as
    // `pos`. If no instance comes back, the counter is still built and its coinBurst stays unset.
    GameObject* fx = Tavix::PrefabUtil::Instantiate(std::string(EffectTemplates::kCoinBurst), parent);
    if (fx) {
        fx->transform()->localPosition(from);
        // The burst is authored in world units of the board; on the canvas a coin is some 60 units.
        fx->transform()->localScale({kCoinBurstScale, kCoinBurstScale, kCoinBurstScale});
        burst->coinBurst = fx->GetComponent<ParticleBurstControl>();
        // Drawn among the panel's widgets, over the counter: in the camera's world pass the coins
        // would lie under the panel.
        if (auto* coins = fx->GetComponentInChildren<ParticleSystem>(true)) {
            auto* w = coins->gameObject()->AddComponent<Tavix::UIParticleWidget>();
            // Far above the pill and its contents: with depth 5 these use 5 and 7 and the flying
            // coins 25.
            w->depth(depth + 20);
        }
    }
    return burst;
}

// The button hangs under the returned row, so hiding the row hides the panel's close button too.
GameObject* PanelKit::CollectRow(VPanelCompleteBuy* panel, Transform* win) {
    GameObject* buttons = GameObject::Create("Buttons", win);
    panel->btnClose = Button(buttons->transform(), "BtnCollect", "pnl_btn_green", "@reward.get", 440, 140,
                             {0, -320, 0}, 3);
    return buttons;
}

// The key times are shares of `seconds`, which must be above zero or all keys fall together. For
// 0.4 the scale goes from 0.2 to 1.18 at 0.18, dips to 0.94 at 0.28 and settles at 1. The same
// clip goes to the animation and to the listener, so that the listener knows which one to play.
Tavix::AnimationEndListener* PanelKit::PopClip(GameObject* go, const std::string& name, float seconds) {
    Tavix::AnimationEndListener* l = TemplateKit::Animated(go);
    Animation* anim = l->anim.get();
    anim->playAutomatically = false;
    auto clip = TemplateKit::ScaleClip(name, "",
                                       {{0, 0.2f}, {seconds * 0.45f, 1.18f}, {seconds * 0.7f, 0.94f}, {seconds, 1}});
    TemplateKit::AddClip(anim, clip, true);
    l->clip = clip;
    return l;
}

UISprite* PanelKit::Glow(Transform* parent, int size, Vector3 pos, int depth) {
    return Sprite(parent, "Glow", "pnl_glow", size, size, pos, depth);
}
