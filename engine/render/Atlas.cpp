#include "engine/render/Atlas.h"

#include <algorithm>
#include <numeric>
#include <set>

#include "engine/render/RenderError.h"

namespace Engine {

Atlas::Atlas(std::string name, std::shared_ptr<Texture> texture, float pixelScale)
    : name_(std::move(name)), texture_(std::move(texture)), pixelScale_(pixelScale > 0 ? pixelScale : 1.0f) {}

std::shared_ptr<Sprite> Atlas::GetSprite(const std::string& spriteName) const {
    auto it = sprites_.find(spriteName);
    return it == sprites_.end() ? nullptr : it->second;
}

std::vector<std::string> Atlas::spriteNames() const {
    std::vector<std::string> out;
    out.reserve(sprites_.size());
    for (auto& [n, s] : sprites_) out.push_back(n);
    return out;
}

void Atlas::AddSprite(std::shared_ptr<Sprite> sprite) {
    if (!sprite) return;
    sprite->texture = texture_;
    sprites_[sprite->name] = std::move(sprite);
}

namespace {

struct Placement {
    int x = 0, y = 0;
};

// Rows ("shelves") filled left to right, inputs taken tallest first. Returns false when the
// pictures do not fit in a size x size square.
bool Place(const std::vector<AtlasInput>& in, const std::vector<size_t>& order, int size, int padding,
           std::vector<Placement>& out, int& usedHeight) {
    out.assign(in.size(), {});
    int x = padding, y = padding, rowHeight = 0;
    for (size_t idx : order) {
        int w = in[idx].image.width(), h = in[idx].image.height();
        if (w + 2 * padding > size) return false;
        if (x + w + padding > size) {
            y += rowHeight + padding;
            x = padding;
            rowHeight = 0;
        }
        if (y + h + padding > size) return false;
        out[idx] = {x, y};
        x += w + padding;
        rowHeight = std::max(rowHeight, h);
    }
    usedHeight = y + rowHeight + padding;
    return true;
}

}  // namespace

std::shared_ptr<Atlas> Atlas::Pack(const std::string& name, std::vector<AtlasInput> inputs, float pixelScale,
                                   int padding, int maxSize) {
    padding = std::max(0, padding);
    std::set<std::string> seen;
    for (auto& i : inputs)
        if (!seen.insert(i.name).second) throw RenderError("Atlas " + name + ": two sprites named " + i.name);

    std::vector<size_t> order(inputs.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (inputs[a].image.height() != inputs[b].image.height())
            return inputs[a].image.height() > inputs[b].image.height();
        return inputs[a].name < inputs[b].name;
    });

    std::vector<Placement> places;
    int size = 64, used = 0;
    while (!Place(inputs, order, size, padding, places, used)) {
        if (size >= maxSize) throw RenderError("Atlas " + name + ": the pictures do not fit in " +
                                               std::to_string(maxSize) + " pixels");
        size = std::min(size * 2, maxSize);
    }
    // Only the rows in use are kept (to a multiple of four): a square's empty bottom costs
    // memory and upload time, and the software renderer needs no power-of-two sizes.
    int height = std::min(size, std::max(4, (used + 3) / 4 * 4));
    int right = 0;  // and likewise the columns
    for (size_t i = 0; i < inputs.size(); ++i) right = std::max(right, places[i].x + inputs[i].image.width() + padding);
    int width = std::min(size, std::max(4, (right + 3) / 4 * 4));

    Image page(width, height);
    for (size_t i = 0; i < inputs.size(); ++i) page.Blit(inputs[i].image, places[i].x, places[i].y);
    auto atlas = std::make_shared<Atlas>(name, std::make_shared<Texture>(std::move(page)), pixelScale);
    for (size_t i = 0; i < inputs.size(); ++i) {
        auto s = std::make_shared<Sprite>();
        s->name = inputs[i].name;
        s->rect = Rect(static_cast<float>(places[i].x), static_cast<float>(places[i].y),
                       static_cast<float>(inputs[i].image.width()), static_cast<float>(inputs[i].image.height()));
        s->border = inputs[i].border;
        s->pivot = inputs[i].pivot;
        s->pixelScale = atlas->pixelScale();
        s->pixelsPerUnit = (inputs[i].pixelsPerUnit > 0 ? inputs[i].pixelsPerUnit : 100.0f) * atlas->pixelScale();
        atlas->AddSprite(std::move(s));
    }
    return atlas;
}

std::shared_ptr<Atlas> Atlas::Find(const std::string& name) { return Resources::Load<Atlas>("Atlases/" + name); }

void Atlas::RegisterInResources() {
    Resources::Register("Atlases/" + name_, std::static_pointer_cast<Atlas>(shared_from_this()));
}

}  // namespace Engine
