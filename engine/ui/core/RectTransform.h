#pragma once
// Placement of a UI object inside its parent's rectangle. The anchors mark two points of the
// parent rectangle (as fractions of it); the object's size is the distance between them plus
// SizeDelta, and its pivot sits at AnchoredPosition from the anchors' reference point. With
// both anchors on one point the size is simply SizeDelta; with anchors (0,0)-(1,1) and a zero
// SizeDelta the object fills its parent.
//
// The object's Transform keeps rotation and scale and receives the local position the layout
// works out, so world positions and tweens of Transform read and move UI objects as well: a
// local position changed behind the rectangle's back is taken over as a new AnchoredPosition.
// On an overlay canvas world space is the screen in pixels, origin at the lower-left corner, y
// upwards; on a camera canvas it is the camera's world (see Canvas).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <array>
#include <string>

namespace Engine {

class Canvas;

class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    // A new object with a rectangle, as the last child of parent.
    static RectTransform* Create(std::string name, GameObject* parent = nullptr);

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 AnchoredPosition() const;
    Vector2 SizeDelta() const { return _sizeDelta; }
    Vector2 Pivot() const { return _pivot; }
    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetAnchoredPosition(Vector2 value);
    void SetSizeDelta(Vector2 value);
    void SetPivot(Vector2 value);

    // Anchors to the parent's corners with the given insets (left, bottom) and (right, top).
    void Stretch(Vector2 offsetMin = {}, Vector2 offsetMax = {});
    // Anchors and pivot on one point of the parent, at a fixed size.
    void Place(Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivot = {0.5f, 0.5f});
    // The lower-left and upper-right corners relative to their anchors.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    // Resizes along an axis keeping the anchors; the pivot stays where it is.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one edge of the parent and sets the distance from it and the size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The rectangle in the object's own space: the pivot is the origin.
    Rect GetRect() const;
    Vector2 Size() const;
    // Corners in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The smallest world rectangle around the world corners.
    Rect WorldRect() const;
    // Whether a screen point falls inside the (possibly rotated or scaled) rectangle.
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    // A screen point in the rectangle's own space (pivot at the origin).
    Vector2 ScreenToLocal(Vector2 screenPoint) const;

    RectTransform* ParentRect() const;
    // The canvas this object is drawn by (its own or its nearest ancestor's), or nullptr.
    Canvas* GetCanvas() const;

    // Writes the worked-out local position of this rectangle and every one below it into their
    // Transforms. Setters do this themselves; the UI's layout pass does it once a frame for
    // changes of the screen size.
    void Refresh();

private:
    friend class Canvas;
    friend class LayoutUtility;
    Rect ParentLocalRect() const;
    Vector2 AnchorReference() const;
    void TakeOverExternalMove();
    void WriteLocalPosition();
    void RefreshTree();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100, 100};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _written;
    bool _hasWritten = false;
};

// One component of a vector by layout axis.
inline float AxisValue(Vector2 v, RectTransform::Axis axis) {
    return axis == RectTransform::Axis::Horizontal ? v.x : v.y;
}
inline float& AxisRef(Vector2& v, RectTransform::Axis axis) {
    return axis == RectTransform::Axis::Horizontal ? v.x : v.y;
}

} // namespace Engine
