#pragma once
#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace Engine {

class GameObject;
class Transform;
class UILabel;
class UIPanel;
class UITexture;

// The few widget shapes the stand-in platform screens are drawn with: plain colour blocks,
// labels and labelled buttons, on a panel above everything the game shows.
struct OverlayWidgets final {
    OverlayWidgets() = delete;

    // Depth of the platform screens among panels: above every panel of the game.
    static constexpr int kPanelDepth = 30000;

    // A new object with a panel at kPanelDepth + depthOffset, under the scene's UI root when
    // there is one. `blockInput` adds a screen-wide catcher so taps never reach the game below.
    static UIPanel* Panel(const std::string& name, int depthOffset, bool blockInput);
    static UITexture* Block(Transform* parent, const std::string& name, Vector3 pos, int w, int h, Color color,
                            int depth);
    static UILabel* Label(Transform* parent, const std::string& name, const std::string& text, int size,
                          Vector3 pos, int width, Color color, int depth);
    // A coloured block with a centred label that runs onClick when tapped.
    static GameObject* Button(Transform* parent, const std::string& name, const std::string& text, Vector3 pos,
                              int w, int h, Color color, int depth, std::function<void()> onClick);
    // The label of a button made by Button.
    static UILabel* ButtonLabel(GameObject* button);
};

}  // namespace Engine
