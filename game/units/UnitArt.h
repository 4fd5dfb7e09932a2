#pragma once
#include <memory>
#include <string>

namespace Engine {
class Sprite;
class SpriteRenderer;
class TextRenderer;
}  // namespace Engine

// How a crate of a level looks wherever one is shown (board, goal guest, next-piece preview):
// its picture from the game atlas and its label, sized so that long labels fit the crate.
struct UnitArt final {
    UnitArt() = delete;
    static std::shared_ptr<Engine::Sprite> CrateSprite(int level);
    // The picture on both renderers (either may be null).
    static void ShowCrate(Engine::SpriteRenderer* face, Engine::SpriteRenderer* shadow, int level);
    // The label text, with a font size that keeps it inside a one-unit crate.
    static void ShowLabel(Engine::TextRenderer* label, const std::string& text);
    // The guest's face and the chef's picture of the play screen.
    static std::shared_ptr<Engine::Sprite> GuestSprite(int guestId);
    static std::shared_ptr<Engine::Sprite> ChefSprite(int chefId);
    // "+{0}" with a coin's worth, level + 2.
    static std::string CoinLabel(int level);
};
