/*
 * Turns local position, scale and z rotation into world values and back by walking up the parent
 * chain at each call; no world value is cached, so a change to a parent shows at once. Points go
 * through Affine2D matrices, while rotation and scale are plain sums and products along the chain.
 * Sibling order lives in the parent's child list, or in the scene's root list for a root.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// Applies o first, then this map: with this one scaling by 2 and o moving x by 3, a point at x = 1
// lands at 8, not 5.
Affine2D Affine2D::operator*(const Affine2D& o) const {
    Affine2D r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    r.tz = o.tz + tz;
    return r;
}

Affine2D Affine2D::Inverse() const {
    float det = a * d - b * c;
    Affine2D r;
    if (std::fabs(det) < 1e-12f) {
        // A collapsed scale has no inverse; keep translation so points still land somewhere sane.
        r.tx = -tx;
        r.ty = -ty;
        r.tz = -tz;
        return r;
    }
    float inv = 1.f / det;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // The offset must pass through the inverted scale and rotation too: scale 2 with tx 10 gives
    // -5, so 14 maps back to 2.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    r.tz = -tz;
    return r;
}

Transform* Transform::Parent() const {
    GameObject* p = _owner.Parent();
    return p ? &p->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    _owner.SetParent(parent ? &parent->Owner() : nullptr, worldPositionStays);
}

// Scales, then turns, then moves. At 90 degrees with scale (2, 1), the point (1, 0) goes to (0, 2)
// before the position is added.
Affine2D Transform::LocalMatrix() const {
    // Most objects are never turned; cos 0 and sin 0 are exactly 1 and 0.
    float cs = 1, sn = 0;
    if (_localRotationZ != 0) {
        const float rad = _localRotationZ * Deg2Rad;
        cs = std::cos(rad);
        sn = std::sin(rad);
    }
    Affine2D m;
    m.a = cs * _localScale.x;
    m.b = sn * _localScale.x;
    m.c = -sn * _localScale.y;
    m.d = cs * _localScale.y;
    m.tx = _localPosition.x;
    m.ty = _localPosition.y;
    m.tz = _localPosition.z;
    return m;
}

Affine2D Transform::LocalToWorld() const {
    Affine2D m = LocalMatrix();
    for (Transform* p = Parent(); p; p = p->Parent()) m = p->LocalMatrix() * m;
    return m;
}

// The local position is already in the parent's space, so this object's own rotation and scale
// play no part.
Vector3 Transform::Position() const {
    Transform* p = Parent();
    if (!p) return _localPosition;
    return p->LocalToWorld().Apply(_localPosition);
}

void Transform::SetPosition(Vector3 world) {
    Transform* p = Parent();
    _localPosition = p ? p->LocalToWorld().Inverse().Apply(world) : world;
}

float Transform::RotationZ() const {
    float r = _localRotationZ;
    for (Transform* p = Parent(); p; p = p->Parent()) r += p->_localRotationZ;
    return r;
}

void Transform::SetRotationZ(float degrees) {
    Transform* p = Parent();
    _localRotationZ = p ? degrees - p->RotationZ() : degrees;
}

Vector3 Transform::LossyScale() const {
    Vector3 s = _localScale;
    for (Transform* p = Parent(); p; p = p->Parent()) {
        s.x *= p->_localScale.x;
        s.y *= p->_localScale.y;
        s.z *= p->_localScale.z;
    }
    return s;
}

size_t Transform::ChildCount() const { return _owner.ChildCount(); }

Transform* Transform::GetChild(size_t index) const {
    GameObject* c = _owner.Child(index);
    return c ? &c->GetTransform() : nullptr;
}

int Transform::GetSiblingIndex() const {
    GameObject* p = _owner.Parent();
    if (!p) {
        if (Scene* s = _owner.GetScene()) {
            auto roots = s->RootObjects();
            auto it = std::find(roots.begin(), roots.end(), &_owner);
            return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
        }
        return 0;
    }
    for (size_t i = 0; i < p->_children.size(); ++i)
        if (p->_children[i].get() == &_owner) return static_cast<int>(i);
    return 0;
}

// The index counts places after this object is taken out: in A, B, C, moving A to 1 gives B, A, C,
// and 9 is clamped to 2.
void Transform::SetSiblingIndex(int index) {
    GameObject* p = _owner.Parent();
    auto* list = p ? &p->_children : (_owner._scene ? &_owner._scene->_roots : nullptr);
    if (!list) return;
    auto it = std::find_if(list->begin(), list->end(), [&](auto& c) { return c.get() == &_owner; });
    if (it == list->end()) return;
    // Holds a share of the object while it is in no list; otherwise the erase could free it.
    auto self = *it;
    list->erase(it);
    int clamped = std::clamp(index, 0, static_cast<int>(list->size()));
    list->insert(list->begin() + clamped, self);
}

void Transform::SetAsLastSibling() {
    GameObject* p = _owner.Parent();
    // n still counts this object, so it is one past the last place and relies on the clamp in
    // SetSiblingIndex.
    size_t n = p ? p->_children.size() : (_owner._scene ? _owner._scene->_roots.size() : 0);
    SetSiblingIndex(static_cast<int>(n));
}

} // namespace Engine
