#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace Engine {

class SortingGroup;

// Base of what world cameras draw: sorting order, material and a draw call.
// Draw order within a camera: sort keys (sorting groups and orders, see SortKey), then farther z
// first, then hierarchy order.
class WorldRenderer : public Component {
public:
    int sortingOrder = 0;

    // Shared material (may be shared by many renderers); null draws with the default state.
    const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
    void sharedMaterial(std::shared_ptr<Material> m) { sharedMaterial_ = std::move(m); ownsMaterial_ = false; }
    // This renderer's own material: copied from the shared one on first use ("<name> (Instance)").
    std::shared_ptr<Material> material();
    void material(std::shared_ptr<Material> m) { sharedMaterial_ = std::move(m); ownsMaterial_ = true; }

    RenderState renderState() const;

    // Per-renderer property values over the material's (copied in and out, as a value).
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    // The value a draw uses for a property the drawing material declares: the block's, else the
    // material's. Nullopt when the material does not declare it (the property has no effect then).
    std::optional<float> DrawFloat(const std::string& key) const;
    std::optional<Color> DrawColor(const std::string& key) const;

    // Draws once with another material in place of its own (command buffers draw silhouettes).
    void DrawWith(const DrawContext& ctx, const Material& material) const;

    // Set while another component (a UI widget) draws this renderer in its own order; the
    // camera's world pass skips it then.
    bool hostDrawn = false;
    // World-space box of what it draws.
    virtual Bounds bounds() const = 0;
    virtual void Draw(const DrawContext& ctx) const = 0;

    // Lexicographic order key: (order, group id) of each enclosing sorting group from the
    // outermost, then (sortingOrder, 0) for this renderer. The group id keeps two groups of the
    // same order from interleaving.
    std::vector<std::pair<int, uint64_t>> SortKey() const;
    // The world rectangle the enabled sorting groups above it confine its drawing to, if any.
    std::optional<Rect> ClipRect() const;

    // A number for everything its drawing depends on (its fields, its transform's placement, its
    // material and sorting groups): equal numbers draw the same calls for the same camera, so a
    // frame may keep the calls it drew last instead of drawing it again. 0: not known (the
    // default), so it is drawn again every time.
    virtual uint64_t LookHash() const { return 0; }

protected:
    // Folds values into a look number.
    struct LookMix {
        uint64_t h = 1469598103934665603ull;
        void Bytes(const void* data, size_t size);
        template <class T>
        void Add(const T& v) { Bytes(&v, sizeof v); }
        void Add(const std::string& s) {
            Add(s.size());
            Bytes(s.data(), s.size());
        }
        // Never 0, which means "not known".
        uint64_t value() const { return h ? h : 1; }
    };
    // What every renderer's look depends on.
    void AddBaseLook(LookMix& m) const;

private:
    const Material* drawingMaterial() const { return override_ ? override_ : sharedMaterial_.get(); }

    std::shared_ptr<Material> sharedMaterial_;
    bool ownsMaterial_ = false;
    // Sorting groups on this object and its ancestors, innermost first, as of the world's
    // structure version groupsAt_ (0: not yet looked up).
    const std::vector<const SortingGroup*>& Groups() const;
    mutable std::vector<const SortingGroup*> groups_;
    mutable uint64_t groupsAt_ = 0;
    MaterialPropertyBlock block_;
    mutable const Material* override_ = nullptr;
};

}  // namespace Engine
