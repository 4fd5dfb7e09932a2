#pragma once
#include <memory>
#include <string>

namespace Engine {

class Texture;

// A player as the game-services platform shows them.
struct GameUserProfile {
    std::string id;
    std::string userName;
    std::shared_ptr<Texture> image;  // none: the platform has no picture
    bool isFriend = false;
};

}  // namespace Engine
