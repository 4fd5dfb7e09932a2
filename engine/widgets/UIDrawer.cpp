/*
 * Draws what one camera sees in stages: DrawCamera groups the widgets by panel and sorts them,
 * RenderUIContext turns each widget's quads into backend calls, and a table that outlives the pass
 * keeps those calls for reuse. DrawCamera must set the context's camera, widget, call count and
 * alpha factor before a widget draws, because DrawGeometry builds its table key and its comparison
 * from them. A global pass number links the two: DrawGeometry stamps the entries it uses, and
 * DrawCamera drops this camera's entries without the current stamp.
 */
#include "engine/widgets/UIDrawer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Display.h"
#include "engine/render/DrawPiece.h"
#include "engine/render/RenderError.h"
#include "engine/widgets/UICamera.h"
#include "engine/widgets/UIDrawContext.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIWidget.h"

namespace Engine {
namespace {

// What one geometry call of a widget was drawn from, and the calls it made: the same inputs
// make the same calls, so the next pass puts the piece back instead of mapping, testing and
// hashing every quad again.
struct DrawnGeometry {
    UIGeometry geo;
    Matrix4x4 matrix;
    Camera::PixelMapping mapping;
    float alpha = 0;
    // Compared as an address and never followed, as the texture may be gone by the next pass. The
    // id, version, size and filter are copies, so a different texture at the same address still
    // counts as a change.
    const Texture* texture = nullptr;
    uint64_t textureId = 0, textureVersion = 0;
    int textureWidth = 0, textureHeight = 0;
    FilterMode filter = FilterMode::Bilinear;
    std::optional<RectInt> clip;
    int width = 0, height = 0;  // of the backend
    bool solidAreas = false;
    DrawPiece piece;
    uint64_t pass = 0;  // the pass that last drew or put it back
};

// Compared byte for byte: none of them has padding whose bytes could differ.
static_assert(sizeof(Camera::PixelMapping) == 10 * sizeof(float));
static_assert(sizeof(Matrix4x4) == 16 * sizeof(float));
static_assert(sizeof(Vector3) == 3 * sizeof(float) && sizeof(Vector2) == 2 * sizeof(float) && sizeof(Color32) == 4);

template <class T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    // Empty vectors are settled by their size alone, because data() may then be null, which memcmp
    // must not be given.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}
template <class T>
bool SameBytes(const T& a, const T& b) {
    // Stricter than == for floats: 0.0f and -0.0f differ here, which costs a redraw and not a
    // wrong picture.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Per UI camera and widget, each geometry call in the order the widget makes them.
struct DrawnKey {
    // The addresses serve as identity only. A later widget at a freed widget's address finds the
    // old entry, and the full comparison in DrawGeometry then decides whether its piece still
    // fits.
    const UICamera* camera;
    const UIWidget* widget;
    int call;
    bool operator==(const DrawnKey&) const = default;
};
struct DrawnKeyHash {
    size_t operator()(const DrawnKey& k) const {
        return std::hash<const void*>()(k.camera) ^ (std::hash<const void*>()(k.widget) * 31u) ^
               static_cast<size_t>(k.call);
    }
};
std::unordered_map<DrawnKey, DrawnGeometry, DrawnKeyHash>& Drawn() {
    static std::unordered_map<DrawnKey, DrawnGeometry, DrawnKeyHash> drawn;
    return drawn;
}
// Goes up once per DrawCamera call, over all cameras. The first pass is 1, which leaves 0 to mean
// an entry with nothing to put back.
uint64_t g_pass = 0;

// Made for one DrawCamera call; it keeps a reference to the DrawContext and must not outlive it.
class RenderUIContext : public UIDrawContext {
public:
    // The camera's mapping is the same for every widget of the pass: worked out once.
    explicit RenderUIContext(const DrawContext& ctx) : ctx_(ctx), toPixel_(ctx.camera.pixelMapping()) {}

    const Camera::PixelMapping& toPixel() const { return toPixel_; }

    float alphaFactor = 1.0f;

    float pixelsPerUnit() const override { return ctx_.camera.pixelsPerUnit(); }
    const DrawContext* renderContext() const override { return &ctx_; }

    std::shared_ptr<Texture> TextTexture(const std::string& text, const std::string& font, int pixelSize, int align,
                                         float lineSpacingPx) override {
        if (!ctx_.display || text.empty()) return nullptr;
        TextStyle st;
        st.font = font;
        st.size = pixelSize;
        // Values other than 1 and 2 fall back to left.
        st.align = align == 1 ? TextAlign::Center : (align == 2 ? TextAlign::Right : TextAlign::Left);
        st.lineSpacing = lineSpacingPx;
        try {
            return ctx_.display->texts().Get(text, st);
        } catch (const RenderError&) {
            return nullptr;  // unknown face: nothing drawn
        }
    }

    const UICamera* camera = nullptr;
    const UIWidget* widget = nullptr;  // the widget being drawn, and its geometry calls so far
    int call = 0;

    void DrawGeometry(UIWidget& widget, const UIGeometry& geo, const Texture* texture) override {
        size_t quads = geo.quadCount();
        if (quads == 0) return;
        Matrix4x4 m = widget.transform()->localToWorldMatrix();
        // The call count belongs to the widget DrawCamera has set. Geometry for another widget, or
        // with reuse off, goes straight to the backend and leaves the table alone.
        if (!UIDrawer::reuseUnchanged || &widget != this->widget) {
            Map(m, geo, texture);
            return;
        }
        // A call seen for the first time creates an entry with pass 0, which fails the comparison
        // below. The reference stays valid while Map runs, since Map does not touch the table.
        DrawnGeometry& d = Drawn()[DrawnKey{camera, &widget, call++}];
        const RenderBackend& b = ctx_.backend;
        // Whatever the recorded calls depend on has to be compared here and stored below; an input
        // left out of either would keep an outdated picture on screen. That includes the clip and
        // backend size, which Map itself does not read.
        const bool same = d.pass != 0 && d.texture == texture && SameBytes(d.matrix, m) &&
                          SameBytes(d.mapping, toPixel_) && SameBytes(d.alpha, alphaFactor) &&
                          d.clip == b.clip() && d.width == b.width() && d.height == b.height() &&
                          d.solidAreas == (ctx_.display != nullptr) && SameBytes(d.geo.verts, geo.verts) &&
                          SameBytes(d.geo.uvs, geo.uvs) && SameBytes(d.geo.cols, geo.cols) &&
                          (!texture || (d.textureId == texture->instanceId() && d.textureVersion == texture->version() &&
                                        d.textureWidth == texture->width() && d.textureHeight == texture->height() &&
                                        d.filter == texture->filterMode));
        d.pass = g_pass;
        // PutPiece can refuse even when the inputs match; the quads are then made again below.
        if (same && ctx_.backend.PutPiece(d.piece)) {
            ++UIDrawer::putBack;
            return;
        }
        PieceStart start;
        const bool recording = ctx_.backend.BeginPiece(start);
        // Runs whether or not recording began, so a backend that keeps no pieces still draws.
        Map(m, geo, texture);
        if (!recording || !ctx_.backend.EndPiece(start, d.piece)) {
            d.pass = 0;  // nothing kept to put back
            return;
        }
        // Copied, so that later changes to the caller's geometry show up as a difference in the
        // next pass.
        d.geo = geo;
        d.matrix = m;
        d.mapping = toPixel_;
        d.alpha = alphaFactor;
        d.texture = texture;
        d.textureId = texture ? texture->instanceId() : 0;
        d.textureVersion = texture ? texture->version() : 0;
        d.textureWidth = texture ? texture->width() : 0;
        d.textureHeight = texture ? texture->height() : 0;
        d.filter = texture ? texture->filterMode : FilterMode::Bilinear;
        d.clip = b.clip();
        d.width = b.width();
        d.height = b.height();
        d.solidAreas = ctx_.display != nullptr;
    }

private:
    // The widget's quads in window pixels: an axis-aligned one is a plain copy, any other free
    // geometry.
    void Map(const Matrix4x4& m, const UIGeometry& geo, const Texture* texture) {
        RenderBackend& out = ctx_.backend;
        const size_t quads = geo.quadCount();
        float tw = texture ? static_cast<float>(texture->width()) : 1.0f;
        float th = texture ? static_cast<float>(texture->height()) : 1.0f;
        const Camera::PixelMapping& toPixel = toPixel_;
        for (size_t q = 0; q < quads; ++q) {
            Vector2 p[4];
            for (size_t k = 0; k < 4; ++k) p[k] = toPixel(m.MultiplyPoint(geo.verts[q * 4 + k]));
            // The first corner's colour stands for the whole quad; the other three are not read.
            Color32 c32 = geo.cols[q * 4];
            Color c = c32;
            c.a *= alphaFactor;
            if (c.a <= 0.002f) continue;
            const Vector2* uv = &geo.uvs[q * 4];
            // Corners bl, tl, tr, br: an axis-aligned quad is a plain copy, which is fast.
            bool aligned = std::fabs(p[0].x - p[1].x) < 0.01f && std::fabs(p[2].x - p[3].x) < 0.01f &&
                           std::fabs(p[1].y - p[2].y) < 0.01f && std::fabs(p[0].y - p[3].y) < 0.01f &&
                           std::fabs(uv[0].x - uv[1].x) < 1e-6f && std::fabs(uv[1].y - uv[2].y) < 1e-6f;
            // A half turn or a mirrored quad still passes the test and is expressed through the
            // flips. A quarter turn puts corners 0 and 1 at different x and goes to the free
            // geometry below.
            if (aligned) {
                Quad quad;
                quad.texture = texture;
                float x0 = std::min(p[0].x, p[2].x), x1 = std::max(p[0].x, p[2].x);
                float y0 = std::min(p[0].y, p[2].y), y1 = std::max(p[0].y, p[2].y);
                if (x1 - x0 <= 0 || y1 - y0 <= 0) continue;
                quad.dst = Rect(x0, y0, x1 - x0, y1 - y0);
                if (texture) {
                    float u0 = uv[0].x, u1 = uv[2].x, v0 = uv[0].y, v1 = uv[2].y;  // v from the bottom
                    // Flipped only when texture and quad run opposite ways: u from 1 to 0 on a
                    // quad mirrored in x makes both sides true, and they cancel. The y test uses >
                    // because pixel y grows downwards, so an upright quad has the smaller y at its
                    // top.
                    quad.flipX = (u1 < u0) != (p[2].x < p[0].x);
                    quad.flipY = (v1 < v0) != (p[2].y > p[0].y);
                    float su0 = std::min(u0, u1), su1 = std::max(u0, u1);
                    float sv0 = std::min(v0, v1), sv1 = std::max(v0, v1);
                    // The source rectangle is measured from the top, hence 1 - sv1. With v from
                    // 0.5 to 1 on a texture 64 pixels high, y is 0 and the height 32: the top
                    // half.
                    quad.src = Rect(su0 * tw, (1.0f - sv1) * th, (su1 - su0) * tw, (sv1 - sv0) * th);
                    if (quad.src.width <= 0 || quad.src.height <= 0) continue;
                }
                quad.color = c;
                if (texture && ctx_.display && quad.dst.width * quad.dst.height >= SolidAreas::kFillFromPixels) {
                    RectInt area = RectInt::FromEdges(quad.src.x, quad.src.y, quad.src.xMax(), quad.src.yMax());
                    // When the source area has one colour, a flat fill in that colour times the
                    // tint replaces the textured copy.
                    if (auto one = ctx_.display->solidAreas().Find(*texture, area)) {
                        quad.texture = nullptr;
                        quad.color = c * Color(*one);
                    }
                }
                out.Draw(quad);
                continue;
            }
            Vertex v[4];
            Color32 vc(c);
            // Here too v is turned to count from the top: 0.25 becomes 0.75.
            for (size_t k = 0; k < 4; ++k) v[k] = Vertex{p[k], vc, {uv[k].x, 1.0f - uv[k].y}};
            static const int idx[6] = {0, 1, 2, 0, 2, 3};
            out.DrawGeometry(texture, std::span<const Vertex>(v, 4), std::span<const int>(idx, 6));
        }
    }

    const DrawContext& ctx_;
    Camera::PixelMapping toPixel_;
};

// Pixel rectangle of a panel's clip region combined with every clipping parent's.
std::optional<RectInt> ClipRect(const UIPanel* panel, const Camera::PixelMapping& toPixel) {
    // No value means no clipping at all, whereas an empty rectangle hides everything; DrawCamera
    // tells the two apart.
    std::optional<RectInt> clip;
    for (const UIPanel* p = panel; p; p = p->parentPanel()) {
        if (!p->hasClipping()) continue;
        auto c = p->worldCorners();
        Vector2 a = toPixel(c[0]), b = toPixel(c[2]);
        // The edges are rounded, not the size: 10.4 to 200.6 gives 10 and 201, so a width of 191.
        // Regions that share an edge thus meet at the same pixel.
        int x0 = static_cast<int>(std::lround(std::min(a.x, b.x))), x1 = static_cast<int>(std::lround(std::max(a.x, b.x)));
        int y0 = static_cast<int>(std::lround(std::min(a.y, b.y))), y1 = static_cast<int>(std::lround(std::max(a.y, b.y)));
        RectInt r{x0, y0, x1 - x0, y1 - y0};
        clip = clip ? RectInt::Intersect(*clip, r) : r;
    }
    return clip;
}

}  // namespace

void UIDrawer::DrawCamera(UICamera& camera, const DrawContext& ctx) {
    // A layer has to be set in both masks; layer 5, for example, needs bit 0x20 in each.
    uint32_t mask = camera.eventReceiverMask & ctx.camera.cullingMask;
    auto layerOk = [mask](const GameObject* go) {
        int l = go->layer();
        // The range test comes first because shifting a 32-bit value by 32 or more, or by a
        // negative count, is undefined.
        return l >= 0 && l < 32 && (mask & (1u << static_cast<unsigned>(l)));
    };
    // Group the widgets by their panel, then draw panel by panel.
    std::unordered_map<const UIPanel*, std::vector<UIWidget*>> byPanel;
    for (UIWidget* w : UIWidget::list()) {
        if (!layerOk(w->gameObject())) continue;
        if (UIPanel* p = w->panel(); p && p->isActiveAndEnabled()) byPanel[p].push_back(w);
    }
    std::vector<UIPanel*> panels;
    panels.reserve(byPanel.size());
    for (auto& [p, list] : byPanel) panels.push_back(const_cast<UIPanel*>(p));
    // The map yields panels in no fixed order, so this sort alone decides which panel covers
    // which.
    std::sort(panels.begin(), panels.end(), [](const UIPanel* a, const UIPanel* b) { return UIPanel::DrawsBefore(a, b); });

    RenderUIContext rc(ctx);
    rc.camera = &camera;
    const uint64_t pass = ++g_pass;
    // The clip that was in force on entry. Each clipped panel narrows it and puts it back, so the
    // caller finds it unchanged.
    auto viewportClip = ctx.backend.clip();
    for (UIPanel* p : panels) {
        auto& list = byPanel[p];
        std::sort(list.begin(), list.end(), [](const UIWidget* a, const UIWidget* b) {
            if (a->depth() != b->depth()) return a->depth() < b->depth();
            // Equal depths need a fixed tie-break, or overlapping widgets could swap places
            // between passes.
            return a->instanceId() < b->instanceId();
        });
        auto clip = ClipRect(p, rc.toPixel());
        if (clip) {
            RectInt r = viewportClip ? RectInt::Intersect(*clip, *viewportClip) : *clip;
            // The widgets of a fully hidden panel get no stamp, so their kept pieces are dropped
            // at the end of this pass.
            if (r.empty()) continue;
            ctx.backend.SetClip(r);
        }
        bool soft = p->hasClipping() && (p->clipSoftness().x > 0 || p->clipSoftness().y > 0);
        for (UIWidget* w : list) {
            rc.alphaFactor = 1.0f;
            if (soft) {
                auto c = w->worldCorners();
                // Softness is sampled once, at the widget's middle, so a widget fades as a whole
                // and not gradually across its area.
                rc.alphaFactor = p->ClipAlphaAt(Vector3::Lerp(c[0], c[2], 0.5f));
                if (rc.alphaFactor <= 0.0f) {
                    // Centre outside: the hard clip still shows the part that reaches in.
                    rc.alphaFactor = 1.0f;
                }
            }
            rc.widget = w;
            // Restarts for each widget, so that its nth geometry call meets the entry of its nth
            // call in the last pass.
            rc.call = 0;
            w->Draw(rc);
        }
        if (clip) ctx.backend.SetClip(viewportClip);
    }
    // What this camera no longer draws is let go of, with the pictures its pieces hold.
    std::erase_if(Drawn(), [&](const auto& e) { return e.first.camera == &camera && e.second.pass != pass; });
}

// While false, passes neither read nor stamp the table, so a camera's entries go at the end of its
// next pass.
bool UIDrawer::reuseUnchanged = true;

void UIDrawer::Forget(const UICamera* camera) {
    if (!camera) {
        Drawn().clear();
        return;
    }
    // The pointer is only compared, not followed. Forgotten widgets are simply mapped and recorded
    // again when next drawn.
    std::erase_if(Drawn(), [camera](const auto& e) { return e.first.camera == camera; });
}

}  // namespace Engine
