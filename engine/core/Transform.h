#pragma once
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace Engine {

// Placement of a scene object and the hierarchy: parent and ordered children.
class Transform : public Component {
public:
    Transform() = default;

    Vector3 localPosition() const { return localPosition_; }
    void localPosition(Vector3 p) {
        if (SameBytes(p, localPosition_)) return;
        localPosition_ = p;
        Changed();
    }
    Quaternion localRotation() const { return localRotation_; }
    void localRotation(Quaternion q) {
        if (SameBytes(q, localRotation_)) return;
        localRotation_ = q;
        Changed();
    }
    Vector3 localScale() const { return localScale_; }
    void localScale(Vector3 s) {
        if (SameBytes(s, localScale_)) return;
        localScale_ = s;
        Changed();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void localEulerAngles(Vector3 deg) { localRotation(Quaternion::Euler(deg)); }

    Vector3 position() const;
    void position(Vector3 p);
    Quaternion rotation() const;
    void rotation(Quaternion q);
    Vector3 eulerAngles() const;
    void eulerAngles(Vector3 deg) { rotation(Quaternion::Euler(deg)); }
    Vector3 lossyScale() const;

    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(Vector3 v) const { return worldToLocalMatrix().MultiplyVector(v); }
    void Translate(Vector3 d) { position(position() + d); }
    void Rotate(Vector3 eulerDeg) { localRotation(localRotation_ * Quaternion::Euler(eulerDeg)); }

    Transform* parent() const { return parent_; }
    // Reparents; by default keeps the world placement. A null parent moves the object to the scene root.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    void parent(Transform* p) { SetParent(p, true); }
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int i);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;
    void DetachChildren();
    // Child by name or by a path of names joined by '/'; inactive children are found too.
    Transform* Find(const std::string& path) const;

    // Bumped on every change of this transform or an ancestor's; lets caches tell staleness.
    uint64_t version() const;

private:
    friend class GameObject;
    friend class World;
    friend class ChangeJournal;
    // Setting what a transform already holds changes nothing, so caches and the change journal
    // keep their answers (bytes compared: a NaN set again is the same value too).
    template <class T>
    static bool SameBytes(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof(T)) == 0; }
    void Changed();
    void RemoveChild(Transform* c);

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint64_t ownVersion_ = 1;
    uint64_t journalEpoch_ = 0;  // the change journal's list that holds it

    // World placement, each kept with the version() it was worked out at (0: never); a change of
    // this transform or of an ancestor gives a newer version and so a recomputation.
    mutable Matrix4x4 worldMatrix_;
    mutable Quaternion worldRotation_;
    mutable Vector3 worldPosition_, worldScale_, worldEuler_;
    mutable uint64_t matrixAt_ = 0, rotationAt_ = 0, positionAt_ = 0, scaleAt_ = 0, eulerAt_ = 0;
};

}  // namespace Engine
