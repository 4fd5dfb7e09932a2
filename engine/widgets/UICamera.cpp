/*
 * Converts between screen, viewport and world space, finds the widget under a point and turns raw
 * input into handler calls. ProcessEvent updates one record per mouse button or finger, the
 * HandlePointer methods derive hover, press, drag, drop and click from it, and Notify delivers the
 * result. Cameras register while enabled, and the first in the list supplies thresholds and input
 * switches. Records, hover and selection are shared by all cameras. Each enabled camera also hooks
 * a drawer into the display.
 */
#include "engine/widgets/UICamera.h"

#include <algorithm>
#include <climits>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/widgets/UIDrawer.h"
#include "engine/core/Transform.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIWidget.h"

namespace Engine {
namespace {
// A function-local static exists from its first use, whatever order other static objects are built
// in. It holds raw pointers, so a camera must leave the list before it dies.
std::vector<UICamera*>& Registry() {
    static std::vector<UICamera*> list;
    return list;
}
// Keyed by id: -1 to -3 for mouse buttons, 0 and up for fingers. Map entries keep their address
// while others come and go, so a record reference survives handlers that add or erase other
// records.
std::map<int, UITouch>& Touches() {
    static std::map<int, UITouch> touches;
    return touches;
}
Ref<GameObject> g_hovered;
Ref<GameObject> g_selected;
Ref<GameObject> g_fallThrough;
Ref<GameObject> g_generic;
// Last click, kept across pointer records (a touch record ends with its finger).
Ref<GameObject> g_lastClicked;
float g_lastClickTime = -1000.0f;

bool AnyFingerDown() {
    for (auto& [id, t] : Touches())
        if (id >= 0 && t.pressed) return true;
    return false;
}
bool AnyMouseDown() {
    for (auto& [id, t] : Touches())
        if (id < 0 && t.pressed) return true;
    return false;
}

// Scoped setting of the "current" statics while a notification runs.
struct CurrentScope {
    UITouch* prevTouch;
    int prevId;
    // Saves the previous touch so that an event raised from inside a handler can nest; the
    // destructor puts it back. The id -100 means no touch and matches neither a button nor a
    // finger.
    CurrentScope(UITouch* t) : prevTouch(UICamera::currentTouch), prevId(UICamera::currentTouchID) {
        UICamera::currentTouch = t;
        UICamera::currentTouchID = t ? t->id : -100;
        if (t) UICamera::lastEventPosition = t->pos;
        UICamera::current = UICamera::mainCamera();
    }
    ~CurrentScope() {
        UICamera::currentTouch = prevTouch;
        UICamera::currentTouchID = prevId;
    }
};
}  // namespace

UICamera* UICamera::current = nullptr;
UITouch* UICamera::currentTouch = nullptr;
int UICamera::currentTouchID = -100;
KeyCode UICamera::currentKey = 0;
Vector2 UICamera::lastEventPosition;

UICamera::UICamera() = default;
UICamera::~UICamera() {
    Register(false);
    UIDrawer::Forget(this);
}

void UICamera::Register(bool on) {
    // Makes repeated calls harmless: OnDisable, OnDestroy and the destructor may all unregister
    // the same camera.
    if (on == registered_) return;
    registered_ = on;
    auto& r = Registry();
    if (on) {
        r.push_back(this);
        // Highest depth first, with equal depths kept in order of registration. Sorting happens
        // only here, so a depth has to be set before the camera is enabled to count.
        std::stable_sort(r.begin(), r.end(), [](const UICamera* a, const UICamera* b) { return a->depth > b->depth; });
    } else {
        std::erase(r, this);
        if (current == this) current = nullptr;
    }
}

void UICamera::OnEnable() {
    Register(true);
    InstallDrawer();
}
void UICamera::OnDisable() {
    Register(false);
    RemoveDrawer();
}
void UICamera::OnDestroy() {
    Register(false);
    RemoveDrawer();
}
void UICamera::LateUpdate() {
    // A display made after the camera was enabled still gets the UI drawn.
    if (!drawerDisplay_) InstallDrawer();
}

void UICamera::InstallDrawer() {
    // A non-null drawerDisplay_ means the drawer is installed, so calls from both OnEnable and
    // LateUpdate add it once.
    if (drawerDisplay_ || !Display::Exists()) return;
    Display& d = Display::Get();
    Ref<UICamera> self(this);
    drawerId_ = d.AddDrawer(100, [self](const DrawContext& ctx) {
        UICamera* cam = self.get();
        // The callback goes through the Ref and checks it, as it may run when the camera is gone
        // or inactive. It draws only in the pass of the render camera on the same object.
        if (!cam || !cam->isActiveAndEnabled() || ctx.camera.gameObject() != cam->gameObject()) return;
        UIDrawer::DrawCamera(*cam, ctx);
    }, /*tracked=*/true);  // widgets and panels note their changes in the change journal
    drawerDisplay_ = &d;
}

void UICamera::RemoveDrawer() {
    UIDrawer::Forget(this);
    // The stored pointer is compared with the current display before it is used, since that
    // display may have been closed or replaced; in that case only the fields are reset.
    if (drawerDisplay_ && Display::Exists() && &Display::Get() == drawerDisplay_) drawerDisplay_->RemoveDrawer(drawerId_);
    drawerDisplay_ = nullptr;
    drawerId_ = 0;
}

const std::vector<UICamera*>& UICamera::list() { return Registry(); }

UICamera* UICamera::FindCameraForLayer(int layer) {
    // A layer outside 0 to 31 gives an empty mask, which matches no camera; shifting by such a
    // number would be undefined.
    uint32_t bit = (layer >= 0 && layer < 32) ? (1u << static_cast<unsigned>(layer)) : 0u;
    for (auto* c : Registry())
        if (c->eventReceiverMask & bit) return c;
    return nullptr;
}

UICamera* UICamera::mainCamera() { return Registry().empty() ? nullptr : Registry().front(); }

Vector2 UICamera::DefaultViewSize() { return {1080.0f, 1920.0f}; }

void UICamera::screenSize(Vector2 px) {
    // At least one pixel each way, because the conversions divide by these sizes.
    screenSize_ = {std::max(1.0f, px.x), std::max(1.0f, px.y)};
}
void UICamera::virtualWidth(float w) { virtualWidth_ = std::max(1.0f, w); }

Camera* UICamera::renderCamera() const { return GetComponent<Camera>(); }

// World units covered by one pixel. Without a render camera, a virtual width of 1080 on a screen
// 540 pixels wide gives 2, and a screen height of 960 then makes the view 1920 units high.
float UICamera::unitsPerPixel() const {
    if (Camera* c = renderCamera()) {
        float ppu = c->pixelsPerUnit();
        return ppu > 0 ? 1.0f / ppu : 1.0f;
    }
    return virtualWidth_ / screenSize_.x;
}

Vector2 UICamera::viewSize() const {
    if (Camera* c = renderCamera()) {
        Rect r = c->worldRect();
        return {r.width, r.height};
    }
    return {virtualWidth_, screenSize_.y * unitsPerPixel()};
}

std::array<Vector3, 4> UICamera::worldCorners() const {
    // Bottom left, top left, top right, bottom right.
    return {ViewportToWorld({0, 0}), ViewportToWorld({0, 1}), ViewportToWorld({1, 1}), ViewportToWorld({1, 0})};
}

Vector3 UICamera::ScreenToWorld(Vector2 px) const {
    if (Camera* c = renderCamera()) {
        Vector3 w = c->TargetPixelToWorld(px);
        return {w.x, w.y, 0.0f};
    }
    float upp = unitsPerPixel();
    Vector3 c = transform() ? transform()->position() : Vector3{};
    // Pixels count down from the top left while world y goes up, so y is subtracted. With a 1080
    // by 1920 screen, one unit per pixel and the camera at the origin, pixel (0, 0) becomes (-540,
    // 960).
    return {c.x + (px.x - screenSize_.x * 0.5f) * upp, c.y + (screenSize_.y * 0.5f - px.y) * upp, 0.0f};
}

Vector2 UICamera::WorldToScreen(Vector3 w) const {
    if (Camera* c = renderCamera()) return c->WorldToTargetPixel(w);
    float ppu = 1.0f / unitsPerPixel();
    Vector3 c = transform() ? transform()->position() : Vector3{};
    return {(w.x - c.x) * ppu + screenSize_.x * 0.5f, screenSize_.y * 0.5f - (w.y - c.y) * ppu};
}

Vector3 UICamera::ViewportToWorld(Vector2 vp) const {
    if (Camera* c = renderCamera()) {
        Vector3 w = c->ViewportToWorldPoint({vp.x, vp.y, 0.0f});
        return {w.x, w.y, 0.0f};
    }
    // Viewport y starts at the bottom and pixel y at the top, hence the 1 - y.
    return ScreenToWorld({vp.x * screenSize_.x, (1.0f - vp.y) * screenSize_.y});
}

Vector2 UICamera::WorldToViewport(Vector3 w) const {
    if (Camera* c = renderCamera()) {
        Vector3 v = c->WorldToViewportPoint(w);
        return {v.x, v.y};
    }
    Vector2 s = WorldToScreen(w);
    return {s.x / screenSize_.x, 1.0f - s.y / screenSize_.y};
}

// Scans every listed widget and keeps the topmost one that takes hits, lies on a layer in this
// camera's mask and contains the point; returns null if there is none.
UIWidget* UICamera::RaycastWidget(Vector2 px) const {
    Vector3 p = ScreenToWorld(px);
    UIWidget* best = nullptr;
    int bestPanelDepth = INT_MIN, bestDepth = INT_MIN;
    uint64_t bestPanelId = 0, bestId = 0;
    for (UIWidget* w : UIWidget::list()) {
        if (!w->raycastTarget) continue;
        GameObject* go = w->gameObject();
        int layer = go->layer();
        if (layer < 0 || layer >= 32 || !(eventReceiverMask & (1u << static_cast<unsigned>(layer)))) continue;
        if (!w->ContainsWorldPoint(p)) continue;
        UIPanel* panel = w->panel();
        // A point the panel does not show cannot hit the widgets in it.
        if (panel && !panel->IsVisible(p)) continue;
        int pd = panel ? panel->depth() : 0;
        uint64_t pid = panel ? panel->instanceId() : 0;
        // Same order as drawing: panel depth, then widget depth, then creation order.
        bool better = !best;
        if (!better) {
            // Depths of widgets count only within one panel: depth 0 in a panel of depth 2 beats
            // depth 50 in a panel of depth 1. Panels of equal depth are separated by id first, so
            // their widgets do not interleave.
            if (pd != bestPanelDepth)
                better = pd > bestPanelDepth;
            else if (pid != bestPanelId)
                better = pid > bestPanelId;
            else if (w->depth() != bestDepth)
                better = w->depth() > bestDepth;
            else
                better = w->instanceId() > bestId;
        }
        if (better) {
            best = w;
            bestPanelDepth = pd;
            bestPanelId = pid;
            bestDepth = w->depth();
            bestId = w->instanceId();
        }
    }
    return best;
}

GameObject* UICamera::Raycast(Vector2 px) const {
    UIWidget* w = RaycastWidget(px);
    return w ? w->gameObject() : nullptr;
}

GameObject* UICamera::RaycastAll(Vector2 px) {
    // Cameras are asked in list order and the first hit wins, even if a later camera has a widget
    // there too.
    for (auto* c : Registry())
        if (c->isActiveAndEnabled())
            if (GameObject* go = c->Raycast(px)) return go;
    return nullptr;
}

GameObject* UICamera::hoveredObject() { return g_hovered.get(); }
GameObject* UICamera::selectedObject() { return g_selected.get(); }

void UICamera::selectedObject(GameObject* go) {
    GameObject* old = g_selected.get();
    if (old == go) return;
    // Stored before the notifications, so handlers that ask for the selection already see the new
    // object. The old one hears of its loss first.
    g_selected = go;
    if (old) Notify(old, [](UIEventHandler& h) { h.OnSelect(false); });
    if (go) Notify(go, [](UIEventHandler& h) { h.OnSelect(true); });
}

bool UICamera::isDragging() {
    for (auto& [id, t] : Touches())
        if (t.pressed && t.dragStarted) return true;
    return false;
}

bool UICamera::IsPressed(const GameObject* go) {
    if (!go) return false;
    // Goes by the object that took the press, so it stays true while the pointer is dragged
    // elsewhere.
    for (auto& [id, t] : Touches())
        if (t.pressed && t.pressTarget.get() == go) return true;
    return false;
}

GameObject* UICamera::fallThrough() { return g_fallThrough.get(); }
void UICamera::fallThrough(GameObject* go) { g_fallThrough = go; }
GameObject* UICamera::genericEventHandler() { return g_generic.get(); }
void UICamera::genericEventHandler(GameObject* go) { g_generic = go; }

UITouch* UICamera::GetTouch(int id, bool createIfMissing) {
    auto& m = Touches();
    auto it = m.find(id);
    if (it != m.end()) return &it->second;
    if (!createIfMissing) return nullptr;
    UITouch& t = m[id];
    t.id = id;
    return &t;
}

int UICamera::CountInputSources() {
    int n = 0;
    for (auto& [id, t] : Touches())
        if (t.pressed) ++n;
    return n;
}

void UICamera::Notify(GameObject* go, const std::function<void(UIEventHandler&)>& fn) {
    // When the panel blocks input to the object, the generic handler is not told either. A null
    // object passes, and then only the generic handler hears of the event.
    if (go && !UIPanel::InputReaches(go)) return;
    auto deliver = [&](GameObject* target) {
        if (!target || target->isDestroyed() || !target->activeInHierarchy()) return;
        auto comps = target->components();  // a handler may add or remove components
        for (auto& c : comps) {
            // Checked again for each component, because an earlier handler in this loop may have
            // disabled or destroyed it.
            if (c->isDestroyed() || !c->isActiveAndEnabled()) continue;
            if (auto* h = dynamic_cast<UIEventHandler*>(c.get())) fn(*h);
        }
    };
    Ref<GameObject> keep(go);
    deliver(go);
    GameObject* gen = g_generic.get();
    // The generic handler gets every event that passes, but not a second time when it is the
    // target itself.
    if (gen && gen != keep.get()) deliver(gen);
}

void UICamera::UpdateHover(Vector2 px) {
    GameObject* hit = RaycastAll(px);
    GameObject* old = g_hovered.get();
    if (hit == old) return;
    // Stored first, so OnHover handlers that query hoveredObject see the new object.
    g_hovered = hit;
    if (old) Notify(old, [](UIEventHandler& h) { h.OnHover(false); });
    if (hit) Notify(hit, [](UIEventHandler& h) { h.OnHover(true); });
}

void UICamera::HandlePointerDown(UITouch& t, bool mouse) {
    CurrentScope scope(&t);
    t.pressed = true;
    t.touchBegan = true;
    t.dragStarted = false;
    t.delta = {};
    t.totalDelta = {};
    t.pressPos = t.pos;
    t.lastPos = t.pos;
    t.pressTime = Time::unscaledTime();
    GameObject* hit = RaycastAll(t.pos);
    t.current = hit;
    t.pressedHit = hit;
    // pressedHit keeps what was really under the pointer, null included, while pressTarget may be
    // the fall-through object. The release needs both to judge a click.
    t.pressTarget = hit ? hit : g_fallThrough.get();
    if (mouse) UpdateHover(t.pos);
    // Runs before OnPress, so the object is hovered (for a mouse) and selected by the time it is
    // pressed. Pressing empty space keeps the selection.
    if (hit) selectedObject(hit);
    Notify(t.pressTarget.get(), [](UIEventHandler& h) { h.OnPress(true); });
}

void UICamera::HandlePointerMove(UITouch& t, bool mouse) {
    CurrentScope scope(&t);
    if (!t.pressed) {
        if (mouse) UpdateHover(t.pos);
        return;
    }
    // Adds up the net offset from the press, not the path length: moves of (30, 0) and (0, 30)
    // give about 42.4, over the fallback touch threshold of 40, while going out and back cancels.
    t.totalDelta += t.delta;
    float threshold = mouse ? (UICamera::mainCamera() ? UICamera::mainCamera()->mouseDragThreshold : 4.0f)
                            : (UICamera::mainCamera() ? UICamera::mainCamera()->touchDragThreshold : 40.0f);
    if (!t.dragStarted && t.totalDelta.magnitude() > threshold) {
        t.dragStarted = true;
        // The drag belongs to the object that took the press, even if the pointer has left it by
        // now.
        t.dragged = t.pressTarget;
        Notify(t.dragged.get(), [](UIEventHandler& h) { h.OnDragStart(); });
    }
    if (!t.dragStarted) return;
    GameObject* dragged = t.dragged.get();
    Vector2 d = t.delta;
    Notify(dragged, [d](UIEventHandler& h) { h.OnDrag(d); });
    GameObject* hit = RaycastAll(t.pos);
    GameObject* cur = t.current.get();
    // Out and over are sent only when the object under the pointer changes; current starts as the
    // object hit by the press.
    if (hit != cur) {
        if (cur) Notify(cur, [dragged](UIEventHandler& h) { h.OnDragOut(dragged); });
        if (hit) Notify(hit, [dragged](UIEventHandler& h) { h.OnDragOver(dragged); });
        t.current = hit;
    }
}

// Reports the release first, then either the drag's end and drop or a click. A cancelled release
// still sends OnPress(false) and OnDragEnd, so handlers can tidy up, but no drop or click.
void UICamera::HandlePointerUp(UITouch& t, bool mouse, bool cancelled) {
    CurrentScope scope(&t);
    t.pressed = false;  // released sources no longer count while the release is reported
    GameObject* target = t.pressTarget.get();
    Notify(target, [](UIEventHandler& h) { h.OnPress(false); });
    if (t.dragStarted) {
        GameObject* dragged = t.dragged.get();
        Notify(dragged, [](UIEventHandler& h) { h.OnDragEnd(); });
        if (!cancelled)
            if (GameObject* hit = RaycastAll(t.pos)) Notify(hit, [dragged](UIEventHandler& h) { h.OnDrop(dragged); });
    } else if (!cancelled) {
        // A click needs the release over the same thing as the press. Nothing equals nothing here,
        // which is how the fall-through object gets clicks on empty space.
        GameObject* hit = RaycastAll(t.pos);
        // A click that reaches nobody starts no double click either.
        if (hit == t.pressedHit.get() && target && UIPanel::InputReaches(target)) {
            Notify(target, [](UIEventHandler& h) { h.OnClick(); });
            float now = Time::unscaledTime();
            float dct = mainCamera() ? mainCamera()->doubleClickTime : 0.35f;
            // With a limit of 0.35 s, clicks on one object at 1.0, 1.2 and 1.3 s make a double
            // click at 1.2, and the one at 1.3 counts as a first click again.
            if (g_lastClicked.get() == target && now - g_lastClickTime < dct) {
                Notify(target, [](UIEventHandler& h) { h.OnDoubleClick(); });
                g_lastClickTime = -1000.0f;  // a third click starts a new pair
            } else {
                g_lastClickTime = now;
            }
            g_lastClicked = target;
            t.clickTime = now;
            t.lastClicked = target;
        }
    }
    t.dragStarted = false;
    t.dragged.reset();
    t.pressTarget.reset();
    t.pressedHit.reset();
    // Handlers may have moved or hidden widgets, so a mouse looks again at what lies under it.
    if (mouse) UpdateHover(t.pos);
}

void UICamera::ProcessEvent(const UIInputEvent& e) {
    if (e.emulated) return;
    bool mouse = e.source == UIInputEvent::Source::Mouse;
    UICamera* cam = mainCamera();
    // The mouse and touch switches stop pointer and scroll events only; keys, text and submit pass
    // whatever their source.
    if (cam && ((mouse && !cam->useMouse) || (!mouse && !cam->useTouch))) {
        if (e.type != UIInputEvent::Type::Key && e.type != UIInputEvent::Type::Text &&
            e.type != UIInputEvent::Type::Submit)
            return;
    }
    // Mouse buttons 0, 1 and 2 become -1, -2 and -3, and higher buttons share -3. Fingers keep
    // their number, with negatives raised to 0.
    int id = mouse ? -1 - std::clamp(e.pointerId, 0, 2) : std::max(0, e.pointerId);
    switch (e.type) {
        case UIInputEvent::Type::PointerDown: {
            // Mouse and touch exclude each other: a press from one is dropped while the other is
            // held.
            if (mouse && AnyFingerDown()) return;
            if (!mouse && AnyMouseDown()) return;
            UITouch* t = GetTouch(id, true);
            // Pressed again without a release in between: the release happened where the window
            // could not see it. End that press without a click, then take this one.
            if (t->pressed) HandlePointerUp(*t, mouse, true);
            t->pos = e.position;
            HandlePointerDown(*t, mouse);
            break;
        }
        case UIInputEvent::Type::PointerMove: {
            // A finger has a record only between press and release, so its moves outside that time
            // are ignored; a mouse gets one to hover with.
            UITouch* t = GetTouch(id, mouse);
            if (!mouse && !t) return;
            if (mouse) {
                // A mouse move concerns every button record; hover uses the left one.
                for (int b = -1; b >= -3; --b) {
                    UITouch* r = GetTouch(b, b == -1);
                    if (!r) continue;
                    r->lastPos = r->pos;
                    r->delta = e.position - r->pos;
                    r->pos = e.position;
                    // Other buttons are handled only while held, but their positions are kept up
                    // to date, so the next delta is right.
                    if (r->pressed || b == -1) HandlePointerMove(*r, true);
                }
                lastEventPosition = e.position;
                return;
            }
            t->lastPos = t->pos;
            t->delta = e.position - t->pos;
            t->pos = e.position;
            HandlePointerMove(*t, false);
            break;
        }
        case UIInputEvent::Type::PointerUp: {
            UITouch* t = GetTouch(id, false);
            if (!t || !t->pressed) return;
            // A release at a new place is first played as a move, so that a fast swipe can still
            // become a drag instead of a click.
            if (e.position != t->pos) {
                t->lastPos = t->pos;
                t->delta = e.position - t->pos;
                t->pos = e.position;
                HandlePointerMove(*t, mouse);
            }
            HandlePointerUp(*t, mouse);
            // Erased only after the handler returns, since it works on this record to its end.
            // Mouse records stay for hovering.
            if (!mouse) Touches().erase(id);
            break;
        }
        case UIInputEvent::Type::Scroll: {
            lastEventPosition = e.position;
            GameObject* target = RaycastAll(e.position);
            if (!target) target = g_fallThrough.get();
            float d = e.scroll;
            Notify(target, [d](UIEventHandler& h) { h.OnScroll(d); });
            break;
        }
        case UIInputEvent::Type::Key: {
            if (cam && !cam->useKeyboard) return;
            currentKey = e.key;
            // Keyboard input goes to the selected object, or to the fall-through object when
            // nothing is selected.
            GameObject* target = g_selected.get() ? g_selected.get() : g_fallThrough.get();
            KeyCode k = e.key;
            Notify(target, [k](UIEventHandler& h) { h.OnKey(k); });
            break;
        }
        case UIInputEvent::Type::Text: {
            GameObject* target = g_selected.get() ? g_selected.get() : g_fallThrough.get();
            std::string text = e.text;
            Notify(target, [&text](UIEventHandler& h) { h.OnInput(text); });
            break;
        }
        case UIInputEvent::Type::Submit: {
            GameObject* target = g_selected.get() ? g_selected.get() : g_fallThrough.get();
            Notify(target, [](UIEventHandler& h) { h.OnSubmit(); });
            break;
        }
    }
}

void UICamera::CancelAll() {
    // Ids are gathered first because the handlers called on release may change the map; each
    // record is then looked up again and skipped if gone.
    std::vector<int> held;
    for (auto& [id, t] : Touches())
        if (t.pressed) held.push_back(id);
    for (int id : held) {
        UITouch* t = GetTouch(id, false);
        if (!t) continue;
        HandlePointerUp(*t, id < 0, true);
        if (id >= 0) Touches().erase(id);
    }
}

// Forgets everything silently: unlike CancelAll it sends no release, hover or selection events.
// The fall-through and generic handler objects stay set.
void UICamera::ResetInput() {
    Touches().clear();
    g_hovered.reset();
    g_selected.reset();
    g_lastClicked.reset();
    g_lastClickTime = -1000.0f;
    currentTouch = nullptr;
    currentTouchID = -100;
}

}  // namespace Engine
