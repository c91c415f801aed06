#pragma once
// Position, scale and z rotation of a scene object relative to its parent. The object tree
// lives in GameObject; Transform reads it for world values and sibling order.
#include "engine/core/Math.h"

#include <cstddef>

namespace Engine {

class GameObject;

// A 2D affine map (rotation, scale, translation) with z carried through as an offset.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1; // [a c; b d] applied to (x, y)
    float tx = 0, ty = 0, tz = 0;
    Vector3 Apply(Vector3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
    Vector3 ApplyVector(Vector3 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y, v.z}; }
    Affine2D operator*(const Affine2D& o) const;
    Affine2D Inverse() const;
};

class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}

    GameObject& Owner() const { return _owner; }
    Transform* Parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 p) { _localPosition = p; }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 s) { _localScale = s; }
    float LocalRotationZ() const { return _localRotationZ; } // degrees, counter-clockwise
    void SetLocalRotationZ(float degrees) { _localRotationZ = degrees; }

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    float RotationZ() const;
    void SetRotationZ(float degrees);
    Vector3 LossyScale() const;

    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().Apply(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return LocalToWorld().Inverse().Apply(world); }
    Affine2D LocalMatrix() const;
    Affine2D LocalToWorld() const;

    size_t ChildCount() const;
    Transform* GetChild(size_t index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

private:
    GameObject& _owner;
    Vector3 _localPosition;
    Vector3 _localScale{1, 1, 1};
    float _localRotationZ = 0;
};

} // namespace Engine
