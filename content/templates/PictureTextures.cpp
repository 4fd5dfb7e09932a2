#include "content/templates/PictureTextures.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Atlas.h"
#include "engine/render/Svg.h"
#include "engine/render/Texture.h"

namespace {

struct Family {
    const char* prefix;  // resource path up to the picture's name
    const char* folder;  // art folder holding <name>.svg, and the atlas made of it
};

constexpr Family kFamilies[] = {
    {"Texture/Chef/", "Chef"},
    {"Sprites/Nokra1/", "Game"},
};

// Names are plain file stems, so a path can never reach outside the art folder.
bool IsPlainName(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

std::shared_ptr<Engine::Asset> Load(const std::string& path) {
    for (const Family& f : kFamilies) {
        std::string prefix = f.prefix;
        if (path.rfind(prefix, 0) != 0) continue;
        std::string name = path.substr(prefix.size());
        if (!IsPlainName(name)) return nullptr;
        // The atlas already holds the picture, drawn at the window's scale: a copy of its area
        // costs no drawing of the picture and no loading of the vector library. The copy is read
        // when drawn, and again after the renderer let it go, so a picture loaded for one panel
        // does not stay in memory for the rest of the game.
        if (auto atlas = Engine::Atlas::Find(f.folder))
            if (auto sprite = atlas->GetSprite(name); sprite && sprite->texture) {
                const Engine::Rect& r = sprite->rect;
                auto from = sprite->texture;
                const Engine::RectInt area = Engine::RectInt::Intersect(
                    Engine::RectInt::FromEdges(r.x, r.y, r.xMax(), r.yMax()), {0, 0, from->width(), from->height()});
                return std::make_shared<Engine::Texture>(area.width, area.height,
                                                         [from, area] { return from->ReadArea(area); });
            }
        std::filesystem::path file = std::filesystem::path(Engine::Resources::contentRoot()) / "art" / f.folder / (name + ".svg");
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
        try {
            // Kept by the resource cache while in use.
            return std::make_shared<Engine::Texture>(Engine::Svg::RasteriseFile(file, 1.0f));
        } catch (const std::exception& e) {
            Engine::Log::Error("[PictureTextures] Load:: " + path + ": " + e.what());
            return nullptr;
        }
    }
    return nullptr;
}

}  // namespace

void PictureTextures::Register() {
    static bool added = false;
    if (added) return;
    added = true;
    Engine::Resources::AddLoader(&Load);
}
