#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/widgets/UIGeometry.h"
#include "engine/widgets/UIRect.h"
#include "engine/widgets/Vector4.h"

namespace Engine {

class UIPanel;
class UIDrawContext;

// A rectangle that draws: size, pivot, depth within its panel, colour and alpha. The plain
// widget draws nothing and serves as a container or as a hit area (raycastTarget).
class UIWidget : public UIRect {
public:
    enum class Pivot { TopLeft = 0, Top = 1, TopRight = 2, Left = 3, Center = 4, Right = 5, BottomLeft = 6, Bottom = 7, BottomRight = 8 };

    UIWidget();
    ~UIWidget() override;

    int width() const { return width_; }
    void width(int w);
    int height() const { return height_; }
    void height(int h);
    void SetDimensions(int w, int h);
    Vector2 localSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

    Pivot pivot() const { return pivot_; }
    // Changes the pivot keeping the size; the rectangle's position on screen stays.
    void pivot(Pivot p);
    // Changes the pivot without moving the transform (the rectangle moves around it).
    void rawPivot(Pivot p);
    // Pivot as fractions of the size: x 0 left, 1 right; y 0 bottom, 1 top.
    Vector2 pivotOffset() const { return PivotOffset(pivot_); }
    static Vector2 PivotOffset(Pivot p);

    int depth() const { return depth_; }
    void depth(int d);

    Color color() const { return color_; }
    void color(Color c);
    float alpha() const override { return color_.a; }
    void alpha(float a) override;

    // Takes pointer events (hit tests) when set; buttons, toggles and drag areas set it.
    bool raycastTarget = false;

    // Part of the rectangle that draws, as fractions (left, bottom, right, top); bars use it.
    Vector4 drawRegion() const { return drawRegion_; }
    void drawRegion(Vector4 r);

    // The panel that draws this widget: the nearest panel on this object or a parent.
    UIPanel* panel() const;

    // Asks for the geometry to be filled again before the next draw.
    void MarkAsChanged();
    bool hasChanged() const { return changed_; }
    // Fills the widget's quads in local space. Override to draw custom geometry.
    virtual void OnFill(UIGeometry& geo);
    // The geometry, refilled when the widget changed (its final alpha included).
    const UIGeometry& geometry();

    // Sets the size to the natural pixel size of what it shows (sprites, textures, labels).
    virtual void MakePixelPerfect();

    // The drawn rectangle in local space (left, bottom, right, top), after the draw region.
    virtual Vector4 drawingDimensions() const;
    // Colour with the final alpha applied.
    Color drawingColor() const;

    std::array<Vector3, 4> localCorners() const override;
    std::array<Vector3, 4> worldCorners() const override;

    // Whether a world point lies inside the widget's rectangle (rotation and scale respected).
    bool ContainsWorldPoint(Vector3 p) const;
    // True when the widget is drawn or hit: enabled, active, visible alpha not required.
    bool isVisibleInHierarchy() const { return isActiveAndEnabled(); }

    // Draws through the render layer (set up by the UI drawer). Default: the geometry untextured.
    virtual void Draw(UIDrawContext& ctx);

    // Every enabled widget, for hit tests and drawing.
    static const std::vector<UIWidget*>& list();
    // Bumped whenever a widget is enabled, disabled or changes depth; lets sorters cache.
    static uint64_t listVersion();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void OnAnchor(float left, float bottom, float right, float top) override;
    virtual void OnSizeChanged() {}

private:
    void Register(bool on);
    void RefreshCornerCache() const;

    int width_ = 100;
    int height_ = 100;
    Pivot pivot_ = Pivot::Center;
    int depth_ = 0;
    Color color_ = Color::white();
    Vector4 drawRegion_{0, 0, 1, 1};
    bool changed_ = true;
    float filledAlpha_ = -1.0f;
    bool registered_ = false;
    UIGeometry geometry_;

    mutable uint64_t cornerVersion_ = 0;
    mutable std::array<Vector3, 4> worldCornersCache_{};
    mutable bool cornerDirty_ = true;
    mutable Ref<UIPanel> panelCache_;
    mutable uint64_t panelVersion_ = 0;
};

}  // namespace Engine
