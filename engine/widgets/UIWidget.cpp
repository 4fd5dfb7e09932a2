/*
 * Holds a rectangle's size, pivot, colour and depth, and rebuilds what follows from them only when
 * asked. Setters that affect the look mark the geometry as changed, and geometry() refills it at
 * the next request. World corners and the owning panel are cached against the transform's version.
 * Enabled widgets are kept in a shared list whose version number tells sorters when to sort again.
 */
#include "engine/widgets/UIWidget.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ChangeJournal.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/UIDrawContext.h"
#include "engine/widgets/UIPanel.h"

namespace Engine {
namespace {
std::vector<UIWidget*>& Registry() {
    static std::vector<UIWidget*> list;
    return list;
}
uint64_t g_listVersion = 1;

int RoundToInt(float v) { return static_cast<int>(std::lround(v)); }
}  // namespace

UIWidget::UIWidget() = default;
UIWidget::~UIWidget() { Register(false); }

const std::vector<UIWidget*>& UIWidget::list() { return Registry(); }
uint64_t UIWidget::listVersion() { return g_listVersion; }

// Disabling, destroying and the destructor all end here, so a repeated call must do nothing; the
// flag also keeps a widget from being listed twice.
void UIWidget::Register(bool on) {
    if (on == registered_) return;
    registered_ = on;
    auto& r = Registry();
    if (on)
        r.push_back(this);
    else
        std::erase(r, this);
    ++g_listVersion;
}

void UIWidget::OnEnable() {
    Register(true);
    MarkAsChanged();
}
void UIWidget::OnDisable() { Register(false); }
void UIWidget::OnDestroy() { Register(false); }

Vector2 UIWidget::PivotOffset(Pivot p) {
    int i = static_cast<int>(p);
    // Values outside the enum count as Center.
    if (i < 0 || i > 8) i = 4;
    // The enum runs row by row from the top left: Right is 5, so column 2 gives x 1 and row 1
    // gives y 0.5.
    float x = (i % 3) * 0.5f;
    float y = 1.0f - (i / 3) * 0.5f;
    return {x, y};
}

void UIWidget::width(int w) { SetDimensions(w, height_); }
void UIWidget::height(int h) { SetDimensions(width_, h); }

void UIWidget::SetDimensions(int w, int h) {
    w = std::max(0, w);
    h = std::max(0, h);
    // Compared after clamping, so a negative size on an already empty side changes nothing.
    if (w == width_ && h == height_) return;
    width_ = w;
    height_ = h;
    cornerDirty_ = true;
    MarkAsChanged();
    OnSizeChanged();
}

void UIWidget::pivot(Pivot p) {
    if (p == pivot_) return;
    // Measures how far the bottom left corner moves and shifts the transform back by that much.
    // For an unscaled, unrotated 100 by 100 widget going from Center to TopLeft, the corner goes
    // from (-50, -50) to (0, -100), so the transform moves by (-50, 50).
    auto before = worldCorners()[0];
    rawPivot(p);
    auto after = worldCorners()[0];
    Transform* t = transform();
    if (!t) return;
    Vector3 pos = t->position();
    t->position(pos + (before - after));
}

void UIWidget::rawPivot(Pivot p) {
    if (p == pivot_) return;
    pivot_ = p;
    cornerDirty_ = true;
    MarkAsChanged();
}

void UIWidget::depth(int d) {
    if (d == depth_) return;
    depth_ = d;
    // Depth alters the order, not the quads, so the list version rises and no refill is asked for.
    ++g_listVersion;
    ChangeJournal::NoteLook();
}

void UIWidget::color(Color c) {
    if (c == color_) return;
    color_ = c;
    MarkAsChanged();
}

void UIWidget::alpha(float a) {
    if (a == color_.a) return;
    color_.a = a;
    MarkAsChanged();
}

void UIWidget::drawRegion(Vector4 r) {
    r.x = std::clamp(r.x, 0.0f, 1.0f);
    r.y = std::clamp(r.y, 0.0f, 1.0f);
    r.z = std::clamp(r.z, 0.0f, 1.0f);
    r.w = std::clamp(r.w, 0.0f, 1.0f);
    if (r == drawRegion_) return;
    drawRegion_ = r;
    MarkAsChanged();
}

UIPanel* UIWidget::panel() const {
    Transform* t = transform();
    if (!t) return nullptr;
    uint64_t v = t->version();
    // A null result is not kept: a widget without a panel searches again on each call.
    if (panelVersion_ != v || !panelCache_) {
        panelCache_ = gameObject()->GetComponentInParent<UIPanel>();
        panelVersion_ = v;
    }
    return panelCache_.get();
}

void UIWidget::MarkAsChanged() {
    changed_ = true;
    ChangeJournal::NoteLook();
}

void UIWidget::OnFill(UIGeometry& /*geo*/) {}

const UIGeometry& UIWidget::geometry() {
    float fa = finalAlpha();
    // The final alpha is compared by value, so a new one causes a refill even when nothing called
    // MarkAsChanged on this widget.
    if (changed_ || fa != filledAlpha_) {
        filledAlpha_ = fa;
        geometry_.Clear();
        OnFill(geometry_);
        // Cleared after filling, so a MarkAsChanged made within OnFill does not cause another
        // refill.
        changed_ = false;
    }
    return geometry_;
}

void UIWidget::MakePixelPerfect() {
    Transform* t = transform();
    if (!t) return;
    Vector3 p = t->localPosition();
    t->localPosition({std::round(p.x), std::round(p.y), p.z});
}

Vector4 UIWidget::drawingDimensions() const {
    Vector2 o = pivotOffset();
    float x0 = -o.x * width_, y0 = -o.y * height_;
    float x1 = x0 + width_, y1 = y0 + height_;
    const Vector4& r = drawRegion_;
    // With a centred pivot, width 100 and a region from 0 to 0.5, x runs from -50 to 0.
    return {x0 + (x1 - x0) * r.x, y0 + (y1 - y0) * r.y, x0 + (x1 - x0) * r.z, y0 + (y1 - y0) * r.w};
}

Color UIWidget::drawingColor() const {
    Color c = color_;
    c.a = finalAlpha();
    return c;
}

std::array<Vector3, 4> UIWidget::localCorners() const {
    Vector2 o = pivotOffset();
    float x0 = -o.x * width_, y0 = -o.y * height_;
    float x1 = x0 + width_, y1 = y0 + height_;
    // Goes round from the bottom left by the top left. The pivot setter relies on corner 0, and
    // the hit test needs neighbours in sequence.
    return {Vector3{x0, y0, 0}, Vector3{x0, y1, 0}, Vector3{x1, y1, 0}, Vector3{x1, y0, 0}};
}

void UIWidget::RefreshCornerCache() const {
    Transform* t = transform();
    if (!t) return;
    uint64_t v = t->version();
    // Size and pivot changes leave the transform's version alone, so they need the dirty flag.
    if (!cornerDirty_ && v == cornerVersion_) return;
    auto lc = localCorners();
    Matrix4x4 m = t->localToWorldMatrix();
    for (int i = 0; i < 4; ++i) worldCornersCache_[static_cast<size_t>(i)] = m.MultiplyPoint(lc[static_cast<size_t>(i)]);
    cornerVersion_ = v;
    cornerDirty_ = false;
}

std::array<Vector3, 4> UIWidget::worldCorners() const {
    RefreshCornerCache();
    return worldCornersCache_;
}

bool UIWidget::ContainsWorldPoint(Vector3 p) const {
    RefreshCornerCache();
    const auto& c = worldCornersCache_;
    // Inside a convex quad: the point is on the same side of all four edges.
    float sign = 0.0f;
    for (size_t i = 0; i < 4; ++i) {
        const Vector3& a = c[i];
        const Vector3& b = c[(i + 1) % 4];
        // Only x and y count; the point's z is ignored.
        float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        // A point on an edge's line has no side there, so the other edges decide and the border
        // counts as inside.
        if (cross == 0.0f) continue;
        if (sign == 0.0f)
            sign = cross;
        else if ((cross > 0) != (sign > 0))
            return false;
    }
    // A degenerate (zero-size) rectangle holds nothing.
    return sign != 0.0f;
}

void UIWidget::OnAnchor(float left, float bottom, float right, float top) {
    Transform* t = transform();
    int w = RoundToInt(right - left);
    int h = RoundToInt(top - bottom);
    Vector2 o = pivotOffset();
    Vector3 lp = t->localPosition();
    // Uses the unrounded span, while the size is whole: a span from 0 to 100.6 with a centred
    // pivot gives x 50.3 and width 101. The position is set first, so OnSizeChanged already sees
    // the new place.
    t->localPosition({left + o.x * (right - left), bottom + o.y * (top - bottom), lp.z});
    SetDimensions(w, h);
}

void UIWidget::Draw(UIDrawContext& ctx) { ctx.DrawGeometry(*this, geometry(), nullptr); }

}  // namespace Engine
