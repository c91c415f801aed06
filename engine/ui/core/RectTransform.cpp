/*
 * Computes rectangles from anchors, pivot and size delta, and keeps the object's Transform in step
 * with them. Setters change the fields and call Refresh(), which walks down the tree: a node first
 * adopts a position written to its Transform from outside, then writes its own. _written and
 * _hasWritten remember the last position written, which is how an outside move is recognised.
 * Sizes are not stored but worked out on request by climbing through the parent rectangles.
 */
#include "engine/ui/core/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/core/Canvas.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// The canvas on this very object when it is a root canvas: it, not a parent, sizes the object.
Canvas* RootCanvasOn(const GameObject& object) {
    auto* canvas = object.GetComponent<Canvas>();
    return canvas && canvas->IsRootCanvas() ? canvas : nullptr;
}
} // namespace

RectTransform* RectTransform::Create(std::string name, GameObject* parent) {
    GameObject* object = GameObject::Create(std::move(name), parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->Refresh();
    return rect;
}

RectTransform* RectTransform::ParentRect() const {
    GameObject* parent = GetGameObject().Parent();
    // Looks at the direct parent alone: a plain object in between cuts this rectangle off from
    // those above, and ParentLocalRect() is then empty.
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::GetCanvas() const {
    return GetGameObject().GetComponentInParent<Canvas>();
}

Rect RectTransform::ParentLocalRect() const {
    RectTransform* parent = ParentRect();
    return parent ? parent->GetRect() : Rect{};
}

Vector2 RectTransform::Size() const {
    if (Canvas* canvas = RootCanvasOn(GetGameObject())) return canvas->CanvasSize();
    Rect parent = ParentLocalRect();
    // In a parent 400 wide, anchors 0.25 to 0.75 and a delta of -20 give 400 * 0.5 - 20 = 180.
    // With equal anchors the delta is the size itself.
    return {parent.width * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x,
            parent.height * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y};
}

Rect RectTransform::GetRect() const {
    Vector2 size = Size();
    // The pivot is the local origin: a width of 100 with pivot 0.5 runs from -50 to 50.
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    Rect parent = ParentLocalRect();
    Vector2 low{parent.x + _anchorMin.x * parent.width, parent.y + _anchorMin.y * parent.height};
    Vector2 high{parent.x + _anchorMax.x * parent.width, parent.y + _anchorMax.y * parent.height};
    // The pivot also picks the point between the anchors: anchors at 0 and 400 with pivot 0.25
    // give 100.
    return {low.x + (high.x - low.x) * _pivot.x, low.y + (high.y - low.y) * _pivot.y};
}

Vector2 RectTransform::AnchoredPosition() const {
    if (_hasWritten) {
        Vector3 local = GetTransform().LocalPosition();
        // A difference means something else, such as a tween, moved the Transform, and that
        // position wins. If they are equal the stored offset stands, even when the parent has
        // since changed size.
        if (local.x != _written.x || local.y != _written.y) return local.XY() - AnchorReference();
    }
    return _anchoredPosition;
}

void RectTransform::TakeOverExternalMove() {
    // The canvas places a root object, so its local position is not an offset to adopt.
    if (RootCanvasOn(GetGameObject())) return;
    _anchoredPosition = AnchoredPosition();
}

void RectTransform::WriteLocalPosition() {
    if (Canvas* canvas = RootCanvasOn(GetGameObject())) {
        canvas->PlaceOnScreen();
        return;
    }
    Transform& transform = GetTransform();
    Vector2 position = AnchorReference() + _anchoredPosition;
    // Layout sets x and y only; z keeps its value.
    transform.SetLocalPosition({position.x, position.y, transform.LocalPosition().z});
    _written = position;
    _hasWritten = true;
}

void RectTransform::RefreshTree() {
    // Must come before the write, which would otherwise overwrite an outside move.
    TakeOverExternalMove();
    WriteLocalPosition();
    GameObject& object = GetGameObject();
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        GameObject* child = object.Child(i);
        if (child->IsDestroyed()) continue;
        // The walk stops at a child without a RectTransform, just as ParentRect() does from below.
        if (auto* rect = child->GetComponent<RectTransform>()) rect->RefreshTree();
    }
}

void RectTransform::Refresh() {
    if (IsDestroyed()) return;
    RefreshTree();
}

// Every setter first keeps any outside move of the Transform, so changing, say, the size of a
// tweened object does not snap it back.
void RectTransform::SetAnchorMin(Vector2 value) {
    TakeOverExternalMove();
    _anchorMin = value;
    Refresh();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    TakeOverExternalMove();
    _anchorMax = value;
    Refresh();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    TakeOverExternalMove();
    _anchorMin = min;
    _anchorMax = max;
    Refresh();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    _anchoredPosition = value;
    _hasWritten = false; // what we are told now wins over the Transform's old value
    Refresh();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    TakeOverExternalMove();
    _sizeDelta = value;
    Refresh();
}

void RectTransform::SetPivot(Vector2 value) {
    TakeOverExternalMove();
    _pivot = value;
    Refresh();
}

void RectTransform::Stretch(Vector2 offsetMin, Vector2 offsetMax) {
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    // Without this the offset setters below could adopt an old outside move in place of the
    // cleared position.
    _hasWritten = false;
    _anchoredPosition = {};
    _sizeDelta = {};
    // Both offsets start from zero here. Passing (10, 10) and (-10, -10) ends with a margin of 10
    // on every side and a delta of -20 on each axis.
    SetOffsetMin(offsetMin);
    SetOffsetMax(offsetMax);
}

void RectTransform::Place(Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivot) {
    _anchorMin = anchor;
    _anchorMax = anchor;
    _pivot = pivot;
    _sizeDelta = size;
    // Refreshes once for all the fields above, and discards an earlier outside move.
    SetAnchoredPosition(position);
}

// The offsets are the corners of the rectangle measured from their own anchor points.
Vector2 RectTransform::OffsetMin() const {
    Vector2 anchored = AnchoredPosition();
    return {anchored.x - _sizeDelta.x * _pivot.x, anchored.y - _sizeDelta.y * _pivot.y};
}

Vector2 RectTransform::OffsetMax() const {
    Vector2 anchored = AnchoredPosition();
    return {anchored.x + _sizeDelta.x * (1 - _pivot.x), anchored.y + _sizeDelta.y * (1 - _pivot.y)};
}

void RectTransform::SetOffsetMin(Vector2 value) {
    TakeOverExternalMove();
    Vector2 change = value - OffsetMin();
    // Only the lower-left corner moves: a change of 10 shrinks the delta by 10 and, with pivot
    // 0.5, shifts the position by 5, which leaves OffsetMax() as it was.
    _sizeDelta -= change;
    _anchoredPosition += Vector2{change.x * (1 - _pivot.x), change.y * (1 - _pivot.y)};
    // After an outside move the Transform still differs from _written, and Refresh() would read
    // the old position back over the new one.
    _hasWritten = false;
    Refresh();
}

void RectTransform::SetOffsetMax(Vector2 value) {
    TakeOverExternalMove();
    Vector2 change = value - OffsetMax();
    // The mirror case: growing by 10 shifts the position by 10 times the pivot, so OffsetMin()
    // stays put.
    _sizeDelta += change;
    _anchoredPosition += Vector2{change.x * _pivot.x, change.y * _pivot.y};
    _hasWritten = false;
    Refresh();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    TakeOverExternalMove();
    Rect parent = ParentLocalRect();
    float parentSize = axis == Axis::Horizontal ? parent.width : parent.height;
    // The anchors stay as they are, so their share of the parent is subtracted: 300 across half of
    // a 400 parent stores 100.
    AxisRef(_sizeDelta, axis) = size - parentSize * (AxisRef(_anchorMax, axis) - AxisRef(_anchorMin, axis));
    Refresh();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    TakeOverExternalMove();
    Axis axis = (edge == Edge::Left || edge == Edge::Right) ? Axis::Horizontal : Axis::Vertical;
    // Y grows upward, so the top is the far end of its axis, as the right is.
    bool fromEnd = edge == Edge::Right || edge == Edge::Top;
    AxisRef(_anchorMin, axis) = fromEnd ? 1.f : 0.f;
    AxisRef(_anchorMax, axis) = fromEnd ? 1.f : 0.f;
    AxisRef(_sizeDelta, axis) = size;
    float pivot = AxisRef(_pivot, axis);
    // For size 100, inset 10 and pivot 0.5, the position is -60 from the right edge and 60 from
    // the left.
    AxisRef(_anchoredPosition, axis) = fromEnd ? -inset - size * (1 - pivot) : inset + size * pivot;
    _hasWritten = false;
    Refresh();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Rect r = GetRect();
    Affine2D toWorld = GetTransform().LocalToWorld();
    // In local space the order is lower-left, upper-left, upper-right, lower-right.
    return {toWorld.Apply({r.x, r.y, 0}), toWorld.Apply({r.x, r.yMax(), 0}),
            toWorld.Apply({r.xMax(), r.yMax(), 0}), toWorld.Apply({r.xMax(), r.y, 0})};
}

Rect RectTransform::WorldRect() const {
    auto corners = GetWorldCorners();
    // Takes the bounds of all four corners, so a rotated rectangle yields the upright box around
    // it.
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vector3& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const {
    Canvas* canvas = GetCanvas();
    // Without a canvas, screen pixels are taken as world units.
    Vector3 world = canvas ? canvas->ScreenToWorld().Apply({screenPoint.x, screenPoint.y, 0})
                           : Vector3{screenPoint.x, screenPoint.y, 0};
    return GetTransform().InverseTransformPoint(world).XY();
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    // Checked before ScreenToLocal(), which needs the inverse that a zero determinant does not
    // have.
    Affine2D toWorld = GetTransform().LocalToWorld();
    // A rectangle scaled to nothing (a button popping in from scale zero) catches no presses.
    if (std::fabs(toWorld.a * toWorld.d - toWorld.b * toWorld.c) < 1e-12f) return false;
    return GetRect().Contains(ScreenToLocal(screenPoint));
}

} // namespace Engine
