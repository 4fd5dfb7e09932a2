/*
 * Builds a demo scene in code and registers its builder, so nothing is created until the scene
 * manager runs it. The builder lays out a root, a UI camera and one panel, then fills the panel
 * through two helpers that create an object, place it and attach a sprite or label. The two
 * buttons carry click handlers that keep weak references to the labels they rewrite. Localised
 * text comes either from a component holding a key or from a lookup made when the language button
 * is pressed.
 */
#include "content/Showcase.h"

#include <string>

#include "content/sounds/GameSounds.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/widgets/UIButton.h"
#include "engine/widgets/UICamera.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/UISprite.h"
#include "ui/localisation/LanguageSettings.h"
#include "ui/localisation/Localization2.h"
#include "ui/localisation/UILocalize2.h"

using namespace Engine;

namespace {

// `pos` is relative to `parent`, and the picture is looked up by name in the "Samples" atlas. The
// sprite is returned so that the caller can go on to change its type or add a button.
UISprite* AddSprite(Transform* parent, const std::string& name, const std::string& sprite, int w, int h, Vector3 pos,
                    int depth) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->localPosition(pos);
    auto* s = go->AddComponent<UISprite>();
    s->atlas(Atlas::Find("Samples"));
    s->spriteName(sprite);
    s->SetDimensions(w, h);
    s->depth(depth);
    return s;
}

UILabel* AddLabel(Transform* parent, const std::string& name, const std::string& text, int size, Vector3 pos,
                  int depth, Color color) {
    auto* go = GameObject::Create(name, parent);
    go->transform()->localPosition(pos);
    auto* l = go->AddComponent<UILabel>();
    l->fontSize(size);
    l->text(text);
    // The box is 20 units taller than the font size, so the 96 unit title gets 900 x 116.
    l->SetDimensions(900, size + 20);
    l->depth(depth);
    l->color(color);
    return l;
}

// A label whose text follows the chosen language.
void Localise(UILabel* label, const std::string& key) {
    GameObject* go = label->gameObject();
    go->SetActive(false);  // the key must be set before the component wakes
    go->AddComponent<Tavix::UILocalize2>()->key = key;
    go->SetActive(true);
}

std::string LanguageName() {
    // An empty language code is treated as English, which makes the key "@lang.en".
    std::string code = Tavix::LanguageSettings::instance()->GetLanguageCode();
    return Tavix::Localization2::Get("@lang." + (code.empty() ? std::string("en") : code));
}

void Build() {
    auto* root = GameObject::Create("UI Root");
    root->AddComponent<UIRoot>();
    auto* camGo = GameObject::Create("UICamera", root->transform());
    camGo->transform()->localPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    cam->fitWidth = Camera::kUiWidth;
    cam->backgroundColor = Color::FromBytes(38, 30, 52);
    camGo->AddComponent<UICamera>();

    auto* panelGo = GameObject::Create("Panel", root->transform());
    panelGo->AddComponent<UIPanel>()->depth(0);
    Transform* p = panelGo->transform();
    AddSprite(p, "Card", "panel", 900, 1300, {0, 0, 0}, 0)->type(UIBasicSprite::Type::Sliced);
    AddLabel(p, "Title", "Merge Crates", 96, {0, 480, 0}, 2, Color::FromBytes(92, 52, 28));
    AddSprite(p, "Crate", "crate", 320, 320, {0, 120, 0}, 2);
    AddLabel(p, "CrateLevel", "2048", 72, {0, 120, 0}, 3, Color::white());
    auto* counter = AddLabel(p, "Counter", "Tap the button", 54, {0, -200, 0}, 2, Color::FromBytes(70, 60, 80));

    auto* button = AddSprite(p, "Button", "button", 520, 170, {0, -380, 0}, 2);
    button->type(UIBasicSprite::Type::Sliced);
    button->raycastTarget = true;
    // The label is a child of the button, so its zero position is the button's own and it moves
    // along with it.
    Localise(AddLabel(button->transform(), "Label", "Play", 64, {0, 0, 0}, 3, Color::white()), "@title.play");
    auto* b = button->gameObject()->AddComponent<UIButton>();
    Ref<UILabel> counterRef(counter);
    // The count lives on the heap because the handler's captures are read-only inside it, and
    // because copies of the handler must go on sharing one count.
    auto presses = std::make_shared<int>(0);
    b->onClick.emplace_back([counterRef, presses] {
        ++*presses;
        // The reference is resolved at each press and tested, so a label that has been destroyed
        // is skipped while the count and the sound carry on.
        if (UILabel* l = counterRef.get()) l->text("Pressed " + std::to_string(*presses) + " times");
        auto& audio = AudioSystem::Get();
        auto effects = GameSounds::EffectIds();
        // Plays the first entry of the effect table; the test matters because front() on an empty
        // vector is undefined.
        if (!effects.empty()) audio.Play(effects.front());
    });

    // Cycles through the playable languages; every localised label follows.
    auto* lang = AddSprite(p, "Language", "button", 360, 110, {0, -540, 0}, 2);
    lang->type(UIBasicSprite::Type::Sliced);
    lang->raycastTarget = true;
    // The text is set directly and not through Localise, since the key itself changes with the
    // language. The handler below therefore has to rewrite it.
    auto* langLabel = AddLabel(lang->transform(), "Label", LanguageName(), 44, {0, 0, 0}, 3, Color::white());
    Ref<UILabel> langRef(langLabel);
    lang->gameObject()->AddComponent<UIButton>()->onClick.emplace_back([langRef] {
        auto* settings = Tavix::LanguageSettings::instance();
        auto codes = settings->GetLanguageCodes();
        if (codes.empty()) return;
        std::string current = settings->GetLanguageCode();
        size_t i = 0;
        while (i < codes.size() && codes[i] != current) ++i;
        // The remainder wraps from the last language to the first: with three codes and the last
        // one current, (2 + 1) % 3 is 0. The label is refreshed after this call because
        // LanguageName reads the code just set.
        settings->SetLanguageCode(codes[(i + 1) % codes.size()]);
        if (UILabel* l = langRef.get()) l->text(LanguageName());
    });
}

}  // namespace

void Showcase::Register() { SceneManager::Register(kSceneName, Build); }
