#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "engine/widgets/UIPanel.h"
#include "ui/navigation/UIPanelControllerConfig.h"

namespace Engine {
class Transform;
class UIButton;
class UILabel;
class UISprite;
class UITexture;
class UIWidget;
}  // namespace Engine
namespace Tavix {
class AnimationEndListener;
}
class VPanelCompleteBuy;
class WidgetCoinBurst;
class WidgetProductBuy;

// Building blocks of the game's panel templates: a panel root, its window with the opening and
// closing animation, sprites of the "Panels" and "Game" atlases, localised labels, buttons with
// their click sound, offer buttons and the coin counter with its burst. Sizes are canvas units
// (the portrait canvas is 1080 wide).
struct PanelKit final {
    PanelKit() = delete;
    static constexpr const char* kAtlas = "Panels";
    static constexpr const char* kGameAtlas = "Game";
    // Coin balances, with grouped thousands like every other coin amount the game shows.
    static constexpr const char* kCoinFormat = "{0:N0}";

    // An inactive root with its toolkit panel and panel component, so its wake sees the fields.
    template <class P>
    static P* Root(const std::string& name, Engine::GameObject*& go,
                   Tavix::PanelBackdropType backdrop = Tavix::PanelBackdropType::Gray) {
        go = Engine::GameObject::Create(name);
        go->SetActive(false);
        go->AddComponent<Engine::UIPanel>();
        P* p = go->AddComponent<P>();
        p->config.backdropType = backdrop;
        return p;
    }
    // The root's one animated child: pops in on opening, shrinks away on closing.
    static Engine::Transform* Window(Engine::GameObject* root, float seconds = 0.22f);
    // A one-shot sound played when the panel shows.
    static void Sound(Engine::GameObject* root, const std::string& itemId);

    static Engine::UISprite* Sprite(Engine::Transform* parent, const std::string& name, const std::string& sprite,
                                    int w, int h, Engine::Vector3 pos, int depth, bool sliced = false,
                                    const std::string& atlas = kAtlas);
    static Engine::UISprite* Card(Engine::Transform* parent, int w, int h, Engine::Vector3 pos = {});
    // A title ribbon with a localised text.
    static Engine::UILabel* Ribbon(Engine::Transform* parent, const std::string& key, int w, Engine::Vector3 pos);
    // A label; a key starting with '@' is localised and follows the chosen language.
    static Engine::UILabel* Label(Engine::Transform* parent, const std::string& name, const std::string& text,
                                  int size, Engine::Vector3 pos, int depth, Engine::Color color, int width = 800);
    static Engine::UITexture* Texture(Engine::Transform* parent, const std::string& name, int w, int h,
                                      Engine::Vector3 pos, int depth);
    // A sprite button with a centred label (none when the text is empty) and a click sound.
    static Engine::UIButton* Button(Engine::Transform* parent, const std::string& name, const std::string& sprite,
                                    const std::string& text, int w, int h, Engine::Vector3 pos, int depth);
    static Engine::UIButton* CloseX(Engine::Transform* parent, Engine::Vector3 pos, int depth);

    // An offer button: a video offer (T = WidgetProductBuyAd) with a video icon, or a coin offer
    // (T = WidgetProductBuyMoney) with a coin icon and the price.
    template <class T>
    static T* Offer(Engine::Transform* parent, const std::string& name, const std::string& sprite,
                    const std::string& text, int w, int h, Engine::Vector3 pos, int depth);
    // Checks an offer's authored set-up once the template is complete.
    static void Check(WidgetProductBuy* offer);

    // The coin counter (pill, coin icon with its clip, balance label) with the coin burst, whose
    // coins start at `from` (the reward on the panel) and fly into the counter.
    static WidgetCoinBurst* CoinCounter(Engine::Transform* parent, Engine::Vector3 pos, int depth,
                                        Engine::Vector3 from = {0, 90, 0});
    // A reward panel's button row with its one "collect" button, which becomes the panel's close
    // button; answers the row.
    static Engine::GameObject* CollectRow(VPanelCompleteBuy* panel, Engine::Transform* win);
    // A clip that pops an object in (scale up past 1 and back) and ends; played by the listener.
    static Tavix::AnimationEndListener* PopClip(Engine::GameObject* go, const std::string& name, float seconds);
    // A soft reward glow behind an icon.
    static Engine::UISprite* Glow(Engine::Transform* parent, int size, Engine::Vector3 pos, int depth);

    static Engine::Color Brown() { return Engine::Color::FromBytes(110, 62, 34); }
    static Engine::Color White() { return Engine::Color::white(); }
};
