/*
 * Supplies the hit test and world bounds behind pointer presses. On waking, a box installs the
 * input system and, if no size was given, takes its sprite's; the other methods then work from
 * that local size and offset.
 */
#include "engine/input/BoxCollider2D.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>

namespace Engine {

void BoxCollider2D::Awake() {
    Input::EnsureInstalled();
    if (!_sized) FitToSprite();
}

void BoxCollider2D::FitToSprite() {
    auto* renderer = GetComponent<SpriteRenderer>();
    if (!renderer || !renderer->GetSprite()) return;
    Vector2 size = renderer->Size();
    Vector2 pivot = renderer->GetSprite()->Pivot();
    _size = size;
    // Moves the centre away from the pivot: size (2, 4) with pivot (0.5, 0) gives offset (0, 2).
    _offset = {(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y};
}

bool BoxCollider2D::OverlapPoint(Vector2 world) const {
    Vector3 local = GetTransform().InverseTransformPoint(Vector3(world));
    // A point exactly on the edge counts as inside.
    return std::fabs(local.x - _offset.x) <= _size.x * 0.5f &&
           std::fabs(local.y - _offset.y) <= _size.y * 0.5f;
}

Bounds BoxCollider2D::GetBounds() const {
    Affine2D m = GetTransform().LocalToWorld();
    float hx = _size.x * 0.5f, hy = _size.y * 0.5f;
    // Starts as a zero-size box on one corner, so only the four corners decide the result.
    Bounds bounds(m.Apply(Vector3(_offset.x - hx, _offset.y - hy)), Vector3::Zero());
    bounds.Encapsulate(m.Apply(Vector3(_offset.x + hx, _offset.y - hy)));
    bounds.Encapsulate(m.Apply(Vector3(_offset.x - hx, _offset.y + hy)));
    bounds.Encapsulate(m.Apply(Vector3(_offset.x + hx, _offset.y + hy)));
    return bounds;
}

} // namespace Engine
