#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/widgets/UICallbackList.h"
#include "engine/widgets/UIRect.h"
#include "engine/widgets/UIWidget.h"
#include "engine/widgets/Vector4.h"

namespace Engine {

// Draws the widgets under it, in the order of its depth among panels and then their depth,
// optionally clipped to a region with soft edges. A scroll view moves a clipped panel's object
// and shifts the clip offset the other way, so the clip stays in place on screen.
class UIPanel : public UIRect {
public:
    enum class Clipping { None = 0, SoftClip = 1, ConstrainButDontClip = 2 };

    UIPanel();
    ~UIPanel() override;

    int depth() const { return depth_; }
    void depth(int d);

    float alpha() const override { return alpha_; }
    void alpha(float a) override;

    Clipping clipping() const { return clipping_; }
    void clipping(Clipping c);
    // True when widgets are cut at the region's edges.
    bool hasClipping() const { return clipping_ == Clipping::SoftClip; }
    bool hasClipRegion() const { return clipping_ != Clipping::None; }

    // Clip region in local space: centre (x, y) and size (z = width, w = height).
    Vector4 baseClipRegion() const { return baseClipRegion_; }
    void baseClipRegion(Vector4 r);
    void SetRect(float cx, float cy, float w, float h) { baseClipRegion({cx, cy, w, h}); }
    Vector2 clipOffset() const { return clipOffset_; }
    void clipOffset(Vector2 o);
    // Width of the faded band inside each edge (x for left and right, y for bottom and top).
    Vector2 clipSoftness() const { return clipSoftness_; }
    void clipSoftness(Vector2 s);
    // The region after the clip offset: centre and size in local space.
    Vector4 finalClipRegion() const;
    // Size of the visible area: the clip region's size, or the screen's size in units without one.
    Vector2 GetViewSize() const;

    // Corners of the visible area (clip region, or the whole screen) in the usual order.
    std::array<Vector3, 4> worldCorners() const override;
    std::array<Vector3, 4> localCorners() const override;

    // Whether a world point is inside this panel's clip region and every clipping parent's.
    bool IsVisible(Vector3 worldPoint) const;
    // Alpha factor of the soft edges at a world point (1 inside, falling to 0 at the edge).
    float ClipAlphaAt(Vector3 worldPoint) const;

    // How far content with these local bounds must move so that it stays inside the clip
    // region: larger content covers the region, smaller content lines up by the pivot.
    Vector3 CalculateConstrainOffset(Vector2 min, Vector2 max, UIWidget::Pivot pivot = UIWidget::Pivot::TopLeft) const;

    // Called after every clip offset change (scroll views, wrap contents listen).
    UICallbackList<UIPanel*> onClipMove;

    // Nearest panel on a parent object.
    UIPanel* parentPanel() const;

    // A panel that refuses input still catches the touches on its widgets but hands them to
    // nobody, nor the clicks and keys meant for them: a screen on its way out takes no second tap.
    bool acceptsInput() const { return acceptsInput_; }
    void acceptsInput(bool on) { acceptsInput_ = on; }
    // Whether notifications may reach an object: no panel on it or above it refuses input.
    static bool InputReaches(const GameObject* go);

    // Every enabled panel, in no particular order.
    static const std::vector<UIPanel*>& list();
    static uint64_t listVersion();
    // Bigger depth draws later (on top); equal depths fall back to creation order.
    static bool DrawsBefore(const UIPanel* a, const UIPanel* b);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void OnAnchor(float left, float bottom, float right, float top) override;

private:
    void Register(bool on);

    int depth_ = 0;
    float alpha_ = 1.0f;
    Clipping clipping_ = Clipping::None;
    Vector4 baseClipRegion_{0, 0, 300, 200};
    Vector2 clipOffset_;
    Vector2 clipSoftness_{4, 4};
    bool registered_ = false;
    bool acceptsInput_ = true;
    // parentPanel as of the world's structure version parentPanelAt_ (0: not looked up yet).
    mutable UIPanel* parentPanel_ = nullptr;
    mutable uint64_t parentPanelAt_ = 0;
};

}  // namespace Engine
