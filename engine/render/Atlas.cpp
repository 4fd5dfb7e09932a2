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

// Skyline packing, tallest first: each picture goes where its top edge ends lowest (leftmost
// on a tie) on the outline of what is placed so far, so small pictures fill the space beside
// tall ones instead of leaving it empty as rows would. Each picture takes its size plus the
// padding to its right and below; the whole area starts one padding in. Returns false when the
// pictures do not fit in a width x maxHeight page.
bool Place(const std::vector<AtlasInput>& in, const std::vector<size_t>& order, int width, int maxHeight,
           int padding, std::vector<Placement>& out, int& usedHeight) {
    struct Segment {
        int x, y, w;
    };
    const int area = width - padding, areaHeight = maxHeight - padding;
    std::vector<Segment> line{{0, 0, area}};
    out.assign(in.size(), {});
    usedHeight = padding;
    for (size_t idx : order) {
        const int bw = in[idx].image.width() + padding, bh = in[idx].image.height() + padding;
        if (bw > area || bh > areaHeight) return false;
        size_t best = line.size();
        int bestY = 0, bestTop = 0;
        for (size_t i = 0; i < line.size(); ++i) {
            const int x = line[i].x;
            if (x + bw > area) break;
            int y = 0;
            for (size_t j = i; j < line.size() && line[j].x < x + bw; ++j) y = std::max(y, line[j].y);
            if (y + bh > areaHeight) continue;
            if (best == line.size() || y + bh < bestTop) {
                best = i;
                bestY = y;
                bestTop = y + bh;
            }
        }
        if (best == line.size()) return false;
        const int x = line[best].x;
        out[idx] = {x + padding, bestY + padding};
        usedHeight = std::max(usedHeight, bestTop + padding);
        // The new top replaces the outline under it; a segment cut at its right end keeps the rest.
        std::vector<Segment> next;
        next.reserve(line.size() + 1);
        for (const Segment& g : line) {
            if (g.x + g.w <= x || g.x >= x + bw) {
                next.push_back(g);
            } else {
                if (g.x < x) next.push_back({g.x, g.y, x - g.x});
                if (g.x + g.w > x + bw) next.push_back({x + bw, g.y, g.x + g.w - (x + bw)});
            }
        }
        next.push_back({x, bestTop, bw});
        std::sort(next.begin(), next.end(), [](const Segment& l, const Segment& r) { return l.x < r.x; });
        line.clear();
        for (const Segment& g : next) {
            if (!line.empty() && line.back().y == g.y) line.back().w += g.w;
            else line.push_back(g);
        }
    }
    return true;
}

}  // namespace

std::shared_ptr<Atlas> Atlas::Pack(const std::string& name, std::vector<AtlasInput> inputs, float pixelScale,
                                   int padding, int maxSize) {
    padding = std::max(0, padding);
    std::set<std::string> seen;
    for (auto& i : inputs)
        if (!seen.insert(i.name).second) throw RenderError("Atlas " + name + ": two sprites named " + i.name);

    // Tallest first, and widest first: which packs tighter depends on the mix.
    std::vector<std::vector<size_t>> orders;
    for (bool byHeight : {true, false}) {
        std::vector<size_t> order(inputs.size());
        std::iota(order.begin(), order.end(), size_t{0});
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            const Image& l = inputs[a].image;
            const Image& r = inputs[b].image;
            const int lk = byHeight ? l.height() : l.width(), rk = byHeight ? r.height() : r.width();
            if (lk != rk) return lk > rk;
            const int ls = byHeight ? l.width() : l.height(), rs = byHeight ? r.width() : r.height();
            if (ls != rs) return ls > rs;
            return inputs[a].name < inputs[b].name;
        });
        orders.push_back(std::move(order));
    }

    // Every page width (in steps of four) up to maxSize is tried and the smallest page kept: the
    // software renderer needs no power-of-two sizes, and a page's empty corners cost memory.
    int widest = 0, tallest = 0, oneRow = padding;
    for (auto& i : inputs) {
        widest = std::max(widest, i.image.width());
        tallest = std::max(tallest, i.image.height());
        oneRow += i.image.width() + padding;
    }
    std::vector<Placement> places, tried;
    int width = 0, height = 0;
    long long best = -1;
    for (const auto& order : orders) {
        for (int w = std::max(4, (widest + 2 * padding + 3) / 4 * 4); w <= maxSize; w += 4) {
            int used = 0;
            if (!Place(inputs, order, w, maxSize, padding, tried, used)) continue;
            // Only the rows and columns in use are kept, to a multiple of four.
            int right = 0;
            for (size_t i = 0; i < inputs.size(); ++i) right = std::max(right, tried[i].x + inputs[i].image.width() + padding);
            const int pw = std::min(w, std::max(4, (right + 3) / 4 * 4)), ph = std::min(maxSize, std::max(4, (used + 3) / 4 * 4));
            const long long a = static_cast<long long>(pw) * ph;
            if (best < 0 || a < best) {
                best = a;
                width = pw;
                height = ph;
                places = tried;
            }
            // All in one row, or a page this wide and only as tall as the tallest picture would
            // already be larger: wider pages cannot do better.
            if (w >= oneRow || static_cast<long long>(w) * (tallest + 2 * padding) >= best) break;
        }
    }
    if (best < 0)
        throw RenderError("Atlas " + name + ": the pictures do not fit in " + std::to_string(maxSize) + " pixels");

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
