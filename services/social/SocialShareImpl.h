#pragma once
#include <string>

namespace Engine {
class Texture;
}

namespace Tavix {

// The share service. Sharing does nothing on this platform; writing a picture as a PNG file in
// the data folder is its one working operation.
class SocialShareImpl {
public:
    virtual ~SocialShareImpl() = default;
    virtual void Share(const Engine::Texture& /*image*/, const std::string& /*message*/, const std::string& /*title*/) {}
    virtual void Share(const std::string& /*message*/, const std::string& /*title*/) {}

    // The full path of the file; a failed write is reported by the file layer and the path is
    // returned all the same.
    std::string WriteImage(const Engine::Texture& image, const std::string& filepath);
};

}  // namespace Tavix
