/*
 * Maintains the transform hierarchy and turns local positions, rotations and scales into world
 * ones. World values are computed on demand and cached with the version they were computed at;
 * that version is the highest stamp on the path to the root, and Changed gives a transform a new
 * stamp. Setters for world values convert to the parent's space and store local ones. Transforms
 * without a parent are listed in World's roots through their GameObjects.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <atomic>

#include "engine/core/ChangeJournal.h"
#include "engine/core/GameObject.h"
#include "engine/core/WorldImpl.h"

namespace Engine {
namespace {
// One counter serves all transforms, so each new stamp is higher than any given before.
uint64_t NextVersion() {
    static uint64_t v = 1;
    return ++v;
}
}  // namespace

// With stamp 7 here and 9 on the parent the version is 9; a change to either takes a stamp above 9
// and so outdates the caches here without visiting children.
uint64_t Transform::version() const {
    uint64_t v = 0;
    for (const Transform* t = this; t; t = t->parent_) v = std::max(v, t->ownVersion_);
    return v;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    uint64_t v = version();
    if (matrixAt_ != v) {
        Matrix4x4 m = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        // Parent on the left: a point goes through the local matrix first, then the parent's.
        worldMatrix_ = parent_ ? parent_->localToWorldMatrix() * m : m;
        matrixAt_ = v;
    }
    return worldMatrix_;
}

Vector3 Transform::position() const {
    if (!parent_) return localPosition_;
    uint64_t v = version();
    if (positionAt_ != v) {
        worldPosition_ = parent_->TransformPoint(localPosition_);
        positionAt_ = v;
    }
    return worldPosition_;
}

void Transform::position(Vector3 p) {
    localPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    if (!parent_) return localRotation_;
    uint64_t v = version();
    if (rotationAt_ != v) {
        worldRotation_ = parent_->rotation() * localRotation_;
        rotationAt_ = v;
    }
    return worldRotation_;
}

Vector3 Transform::eulerAngles() const {
    uint64_t v = version();
    if (eulerAt_ != v) {
        worldEuler_ = rotation().eulerAngles();
        eulerAt_ = v;
    }
    return worldEuler_;
}

void Transform::rotation(Quaternion q) {
    localRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

Vector3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    uint64_t v = version();
    if (scaleAt_ != v) {
        // Multiplied per axis: a parent scale of (2, 2, 2) and a local one of (0.5, 1, 3) give (1,
        // 2, 6).
        worldScale_ = Vector3::Scale(parent_->lossyScale(), localScale_);
        scaleAt_ = v;
    }
    return worldScale_;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int i) const {
    if (i < 0 || i >= childCount()) return nullptr;
    return children_[static_cast<size_t>(i)];
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto& c = parent_->children_;
        return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
    }
    auto& roots = World::Get().impl().roots;
    return static_cast<int>(std::find(roots.begin(), roots.end(), gameObject()) - roots.begin());
}

template <class V, class T>
static void MoveTo(V& list, T item, int index) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    // The index counts after removal: moving A in [A, B, C] to 1 leaves [B, C], then gives [B, A,
    // C].
    list.erase(it);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, item);
}

void Transform::SetSiblingIndex(int i) {
    if (parent_) MoveTo(parent_->children_, this, i);
    else MoveTo(World::Get().impl().roots, gameObject(), i);
    ++World::Get().impl().structureVersion;
    Changed();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// A transform counts as a child of itself, which lets SetParent refuse itself as parent too.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Transform::RemoveChild(Transform* c) { std::erase(children_, c); }

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    // Read before parent_ changes, since these getters go through the parent.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    auto& w = World::Get().impl();
    ++w.structureVersion;
    if (parent_) parent_->RemoveChild(this);
    else std::erase(w.roots, gameObject());
    parent_ = newParent;
    if (newParent) newParent->children_.push_back(this);
    else w.roots.push_back(gameObject());
    if (worldPositionStays) {
        rotation(wr);
        position(wp);
        if (newParent) {
            Vector3 ps = newParent->lossyScale();
            // A zero parent scale cannot be divided out, so the world value is used as is: 6 over
            // 2 gives 3, 6 over 0 gives 6.
            auto div = [](float a, float b) { return b != 0 ? a / b : a; };
            localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
        } else {
            localScale_ = ws;
        }
    }
    // Needed even when no local value changed: if this transform's stamp is the highest on both
    // the old and the new path, caches from under the old parent would still match.
    Changed();
    // The subtree now belongs to the new parent's scene and follows its active state.
    std::vector<GameObject*> sub;
    w.CollectAll(gameObject(), sub);
    const std::string& scene = newParent ? newParent->gameObject()->scene() : w.activeScene;
    // A DontDestroyOnLoad object moved to the roots keeps that scene, so SwitchScene still spares
    // it.
    if (newParent || gameObject()->scene() != "DontDestroyOnLoad")
        for (auto* g : sub) g->scene_ = scene;
    w.SetActiveRecursive(gameObject(), newParent ? newParent->gameObject()->activeInHierarchy() : true);
}

void Transform::DetachChildren() {
    // Copied because SetParent removes each child from children_.
    auto kids = children_;
    for (auto* k : kids) k->SetParent(nullptr, true);
}

// Each path part picks the first direct child of that name, without trying later namesakes:
// Arm/Hand gives null if the first Arm has no Hand. Inactive children match too.
Transform* Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (auto* c : cur->children_)
            if (c->gameObject()->name() == part) {
                next = c;
                break;
            }
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(cur);
}

}  // namespace Engine

namespace Engine {
void Transform::Changed() {
    ownVersion_ = NextVersion();
    ChangeJournal::NoteTransform(this);
}
}  // namespace Engine
