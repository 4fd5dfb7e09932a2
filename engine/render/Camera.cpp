/*
 * Maps points between world space, the 0..1 viewport, screen pixels counted from the bottom and
 * drawing pixels counted from the top. The conversions rest on pixelRect and, where world units
 * are involved, on the visible half extents that ViewOf derives from it. Nothing is cached between
 * calls, so a changed rect, size or target counts from the next call; only a PixelMapping already
 * taken keeps its old values.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Display.h"
#include "engine/render/RenderError.h"
#include "engine/render/Screen.h"

namespace Engine {

// Falls back to an untagged camera, so a non-null result does not prove that the tag is set.
Camera* Camera::main() {
    if (!World::Exists()) return nullptr;
    auto cams = World::Get().FindObjectsOfType<Camera>();
    for (auto* c : cams)
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    return cams.empty() ? nullptr : cams.front();
}

std::vector<Camera*> Camera::allCameras() {
    if (!World::Exists()) return {};
    auto cams = World::Get().FindObjectsOfType<Camera>();
    // A stable sort keeps cameras of equal depth in the world's order, so which one draws on top
    // does not vary.
    std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cams;
}

int Camera::targetWidth() const { return targetTexture ? targetTexture->width() : Screen::width(); }
int Camera::targetHeight() const { return targetTexture ? targetTexture->height() : Screen::height(); }

Rect Camera::pixelRect() const {
    auto clamp01 = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    // Edges are clamped, not the size: x -0.25 with width 1 gives edges 0 and 0.75, so 600 pixels
    // of an 800 pixel target.
    float x0 = clamp01(rect.x), y0 = clamp01(rect.y);
    float x1 = clamp01(rect.x + rect.width), y1 = clamp01(rect.y + rect.height);
    float tw = static_cast<float>(targetWidth()), th = static_cast<float>(targetHeight());
    // With a negative width x1 lies left of x0; max makes that an empty rectangle instead of a
    // negative size.
    return Rect::MinMaxRect(x0 * tw, y0 * th, std::max(x0, x1) * tw, std::max(y0, y1) * th);
}

namespace {
// What the conversions derive from the target and the rect, worked out once per conversion
// (each accessor below would otherwise redo pixelRect several times over).
struct View {
    Rect px;
    float aspect, halfHeight, halfWidth;
};

// An empty rectangle counts as square, which keeps the division by aspect for fitWidth away from
// zero.
float AspectOf(const Rect& r) { return r.height > 0 && r.width > 0 ? r.width / r.height : 1.0f; }

View ViewOf(const Camera& cam) {
    View v;
    v.px = cam.pixelRect();
    v.aspect = AspectOf(v.px);
    // With fitWidth 1080 and a 540 x 960 viewport, aspect is 0.5625, halfHeight 960 and halfWidth
    // 540 again.
    v.halfHeight = cam.fitWidth > 0 ? cam.fitWidth * 0.5f / v.aspect : cam.orthographicSize;
    v.halfWidth = v.halfHeight * v.aspect;
    return v;
}

// A view without extent puts the point at the centre, 0.5, rather than dividing by zero.
Vector3 ToViewport(const View& v, Vector3 c, Vector3 p) {
    float hw = v.halfWidth, hh = v.halfHeight;
    float vx = hw > 0 ? (p.x - c.x) / (2 * hw) + 0.5f : 0.5f;
    float vy = hh > 0 ? (p.y - c.y) / (2 * hh) + 0.5f : 0.5f;
    return {vx, vy, p.z - c.z};
}

Vector3 ViewportToScreen(const Rect& r, Vector3 v) { return {r.x + v.x * r.width, r.y + v.y * r.height, v.z}; }
}  // namespace

float Camera::aspect() const { return AspectOf(pixelRect()); }

// Must follow the same rule as ViewOf, or callers of this accessor would disagree with the
// conversions.
float Camera::halfHeight() const {
    if (fitWidth > 0) return fitWidth * 0.5f / aspect();
    return orthographicSize;
}

float Camera::pixelsPerUnit() const {
    View v = ViewOf(*this);
    return v.halfHeight > 0 ? v.px.height / (2.0f * v.halfHeight) : 0.0f;
}

Rect Camera::worldRect() const {
    Vector3 c = transform()->position();
    View v = ViewOf(*this);
    float hw = v.halfWidth, hh = v.halfHeight;
    return {c.x - hw, c.y - hh, 2 * hw, 2 * hh};
}

Vector3 Camera::WorldToViewportPoint(Vector3 p) const { return ToViewport(ViewOf(*this), transform()->position(), p); }

// Inverse of ToViewport: 0.5 is the camera's own position, and v.z is added to its z.
Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    Vector3 c = transform()->position();
    View w = ViewOf(*this);
    return {c.x + (v.x - 0.5f) * 2 * w.halfWidth, c.y + (v.y - 0.5f) * 2 * w.halfHeight, c.z + v.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const { return ViewportToScreen(pixelRect(), v); }

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    Rect r = pixelRect();
    // An empty viewport yields 0, the left or bottom edge, unlike the 0.5 that ToViewport uses.
    return {r.width > 0 ? (s.x - r.x) / r.width : 0.0f, r.height > 0 ? (s.y - r.y) / r.height : 0.0f, s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 p) const {
    View v = ViewOf(*this);
    return ViewportToScreen(v.px, ToViewport(v, transform()->position(), p));
}
Vector3 Camera::ScreenToWorldPoint(Vector3 s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

Ray Camera::ScreenPointToRay(Vector3 s) const {
    // Depth 0 starts the ray at the camera's z; the view is orthographic, so rays from different
    // points run parallel.
    return Ray(ScreenToWorldPoint({s.x, s.y, 0.0f}), Vector3::forward());
}

Camera::PixelMapping Camera::pixelMapping() const {
    View v = ViewOf(*this);
    PixelMapping m;
    m.eye = transform()->position();
    m.halfWidth = v.halfWidth;
    m.halfHeight = v.halfHeight;
    m.px = v.px;
    m.targetHeight = static_cast<float>(targetHeight());
    return m;
}

Vector2 Camera::PixelMapping::operator()(Vector3 p) const {
    // The aspect can stay 0 because ToViewport reads only the half extents.
    View v{px, 0, halfHeight, halfWidth};
    Vector3 s = ViewportToScreen(px, ToViewport(v, eye, p));
    return {s.x, targetHeight - s.y};
}

Vector2 Camera::WorldToTargetPixel(Vector3 p) const { return pixelMapping()(p); }

Vector3 Camera::TargetPixelToWorld(Vector2 px) const {
    // Undoes the y flip of PixelMapping. A pixel carries no depth, so the result lies at the
    // camera's z.
    return ScreenToWorldPoint({px.x, static_cast<float>(targetHeight()) - px.y, 0.0f});
}

RectInt Camera::viewportPixels() const {
    Rect r = pixelRect();
    float th = static_cast<float>(targetHeight());
    // Edges are rounded, not sizes, so cameras sharing an edge meet without gap or overlap: halves
    // of a 101 pixel target both round 50.5 to 51, giving widths 51 and 50.
    int x0 = static_cast<int>(std::lround(r.x)), x1 = static_cast<int>(std::lround(r.xMax()));
    int y0 = static_cast<int>(std::lround(th - r.yMax())), y1 = static_cast<int>(std::lround(th - r.y));
    return {x0, y0, x1 - x0, y1 - y0};
}

void Camera::Render() {
    if (!Display::Exists()) throw RenderError("No display to render the camera with");
    Display::Get().RenderCamera(*this);
}

void Camera::AddCommandBuffer(CameraEvent evt, std::shared_ptr<CommandBuffer> buffer) {
    if (buffer) commandBuffers_.emplace_back(evt, std::move(buffer));
}

// Drops every entry of this buffer at this event, even if it was added twice; entries at other
// events stay.
void Camera::RemoveCommandBuffer(CameraEvent evt, const CommandBuffer* buffer) {
    std::erase_if(commandBuffers_, [&](const auto& e) { return e.first == evt && e.second.get() == buffer; });
}

// The returned list shares ownership, so a buffer removed while a caller runs the list stays alive
// until that list is gone.
std::vector<std::shared_ptr<CommandBuffer>> Camera::GetCommandBuffers(CameraEvent evt) const {
    std::vector<std::shared_ptr<CommandBuffer>> out;
    for (const auto& e : commandBuffers_)
        if (e.first == evt) out.push_back(e.second);
    return out;
}

}  // namespace Engine
