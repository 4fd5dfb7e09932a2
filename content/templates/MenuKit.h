#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace Engine {
class GameObject;
class Transform;
class UIButton;
class UILabel;
class UIProgressBar;
class UISlider;
class UISprite;
class UIToggle;
}  // namespace Engine

// Widgets of the menu panels, drawn from the "Panels" atlas in the canvas units of the UI camera
// (1080 wide). Every label that shows a language-pack text follows the chosen language.
struct MenuKit final {
    MenuKit() = delete;

    static const Engine::Color kInk;
    static const Engine::Color kLight;

    // An inactive panel root with its toolkit panel and the panel component T, a full-screen dim
    // that takes the touches the window lets through, and a window that scales in as it opens.
    template <class T>
    static T* Panel(const std::string& name, Engine::GameObject*& root, Engine::Transform*& window, int width,
                    int height, float dimAlpha = 0.6f);

    static Engine::UISprite* Sprite(Engine::Transform* parent, const std::string& name, const std::string& sprite,
                                    int w, int h, Engine::Vector3 pos, int depth, bool sliced = false);
    // A label showing the language-pack text of key (a text without "@" shows as it stands).
    static Engine::UILabel* Label(Engine::Transform* parent, const std::string& name, const std::string& key, int size,
                                  Engine::Vector3 pos, int depth, Engine::Color color, int width = 800,
                                  bool header = false);
    static Engine::UIButton* Button(Engine::Transform* parent, const std::string& name, const std::string& sprite,
                                    const std::string& key, int w, int h, Engine::Vector3 pos, int depth);
    static Engine::UIButton* CloseButton(Engine::Transform* parent, Engine::Vector3 pos, int depth);
    // The privacy-policy link at height y: its text over an invisible button that takes the touch.
    static Engine::UIButton* PolicyLink(Engine::Transform* parent, float y);
    // A labelled on/off switch on one row.
    static Engine::UIToggle* Toggle(Engine::Transform* parent, const std::string& name, const std::string& key,
                                    Engine::Vector3 pos, int depth);
    static Engine::UISlider* Slider(Engine::Transform* parent, const std::string& name, int w, Engine::Vector3 pos,
                                    int depth);
    static Engine::UIProgressBar* Bar(Engine::Transform* parent, const std::string& name, int w, int h,
                                      Engine::Vector3 pos, int depth);
    static Engine::GameObject* Header(Engine::Transform* window, const std::string& key, int windowHeight,
                                      int width = 620);

private:
    static void FinishPanel(Engine::GameObject* root, Engine::Transform*& window, int width, int height,
                            float dimAlpha);
};

#include "engine/core/GameObject.h"
#include "engine/widgets/UIPanel.h"

template <class T>
T* MenuKit::Panel(const std::string& name, Engine::GameObject*& root, Engine::Transform*& window, int width, int height,
                  float dimAlpha) {
    root = Engine::GameObject::Create(name);
    root->SetActive(false);
    root->AddComponent<Engine::UIPanel>();
    T* panel = root->AddComponent<T>();
    FinishPanel(root, window, width, height, dimAlpha);
    return panel;
}
