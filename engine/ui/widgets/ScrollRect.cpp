/*
 * Moves a content rectangle within a viewport by drag, wheel, glide or a set position. The
 * handlers and LateUpdate work out a wanted anchored position, OffsetFor tells how far it must
 * shift to respect the ends, and MoveContent applies it and raises ValueChanged. During a drag
 * LateUpdate only measures speed into _velocity; once _dragging is cleared it spends that speed on
 * gliding or springing back. Bounds are compared in the viewport's space, while positions and
 * velocity are in the space of the content's parent.
 */
#include "engine/ui/widgets/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/core/Canvas.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// A critically damped spring towards zero: the exact solution over dt, so it neither overshoots
// nor depends on the frame rate. `stiffness` is its angular frequency.
void Spring(float& x, float& v, float stiffness, float dt) {
    // With x 10, v 0, stiffness 20 and dt 0.05, decay is about 0.37 and b is 200, so x falls to
    // about 7.4 and v becomes about -74.
    float decay = std::exp(-stiffness * dt);
    float b = v + stiffness * x;
    float nx = (x + b * dt) * decay;
    float nv = (v - stiffness * b * dt) * decay;
    x = nx;
    v = nv;
}

} // namespace

float ScrollRect::RubberBand(float overshoot, float viewSize) {
    if (viewSize <= 0) return 0;
    // In a 200-long view, an overshoot of 100 gives (1 - 1 / 1.275) * 200, about 43. The sign of
    // the overshoot is put back afterwards.
    float pulled = (1 - 1 / (std::fabs(overshoot) * 0.55f / viewSize + 1)) * viewSize;
    return overshoot < 0 ? -pulled : pulled;
}

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = _viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

Rect ScrollRect::ViewRect() const {
    RectTransform* viewport = Viewport();
    return viewport ? viewport->GetRect() : Rect{};
}

ScrollRect::Bounds2 ScrollRect::ContentBounds() const {
    RectTransform* content = _content.Get();
    RectTransform* viewport = Viewport();
    if (!content || !viewport) return {};
    Affine2D toViewport =
        viewport->GetTransform().LocalToWorld().Inverse() * content->GetTransform().LocalToWorld();
    Rect r = content->GetRect();
    // Starts inside out so the first corner replaces both ends. All four corners are mapped
    // because rotation or a negative scale can make any of them the extreme one.
    Bounds2 b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (Vector2 corner :
         {Vector2{r.x, r.y}, Vector2{r.xMax(), r.y}, Vector2{r.x, r.yMax()}, Vector2{r.xMax(), r.yMax()}}) {
        Vector2 p = toViewport.Apply(Vector3(corner)).XY();
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
}

// Offsets are worked out in the viewport's space and applied to the content's anchored
// position, which lives in the content's parent's space (normally the viewport itself).
Vector2 ScrollRect::OffsetFor(Vector2 delta) const {
    RectTransform* content = _content.Get();
    RectTransform* viewport = Viewport();
    if (!content || !viewport) return {};
    // The delta is a proposed move that hasn't been applied yet, so the bounds are taken where the
    // content is now and then shifted by it.
    Bounds2 b = ContentBounds();
    GameObject* parent = content->GetGameObject().Parent();
    Affine2D parentToViewport = viewport->GetTransform().LocalToWorld().Inverse() *
                                (parent ? parent->GetTransform().LocalToWorld() : Affine2D{});
    Vector2 shift = parentToViewport.ApplyVector(Vector3(delta)).XY();
    b.min += shift;
    b.max += shift;
    Rect view = ViewRect();
    Vector2 pivot = content->Pivot();
    Vector2 offset;
    for (int axis = 0; axis < 2; ++axis) {
        bool horizontal = axis == 0;
        // A locked axis keeps a zero offset, so it is never corrected.
        if (horizontal ? !_horizontal : !_vertical) continue;
        float lo = horizontal ? b.min.x : b.min.y, hi = horizontal ? b.max.x : b.max.y;
        float viewLo = horizontal ? view.x : view.y, viewHi = horizontal ? view.xMax() : view.yMax();
        // Content shorter than the view is padded to the view's length, split by the pivot. With a
        // view of 300, content of 100 and pivot.y 1, all 200 go below, so the top edges are lined
        // up.
        float extra = (viewHi - viewLo) - (hi - lo);
        if (extra > 0) {
            float p = horizontal ? pivot.x : pivot.y;
            lo -= extra * p;
            hi += extra * (1 - p);
        }
        // A gap can open at only one end, as the content is now at least as long as the view. For
        // a view from 0 to 300 and content from -150 to 250, the offset is 50.
        float o = 0;
        if (lo > viewLo)
            o = viewLo - lo;
        else if (hi < viewHi)
            o = viewHi - hi;
        (horizontal ? offset.x : offset.y) = o;
    }
    Affine2D viewportToParent = parentToViewport.Inverse();
    return viewportToParent.ApplyVector(Vector3(offset)).XY();
}

Vector2 ScrollRect::OutOfBounds() const {
    return OffsetFor({});
}

// Gives the point in the space of the content's parent, the one anchored positions use, so OnDrag
// can add pointer differences straight to _contentStart.
Vector2 ScrollRect::PointerInViewport(Vector2 screen) const {
    RectTransform* content = _content.Get();
    GameObject* parent = content ? content->GetGameObject().Parent() : nullptr;
    if (!parent) return screen;
    Canvas* canvas = content->GetCanvas();
    Vector3 world =
        canvas ? canvas->ScreenToWorld().Apply({screen.x, screen.y, 0}) : Vector3{screen.x, screen.y, 0};
    return parent->GetTransform().InverseTransformPoint(world).XY();
}

void ScrollRect::MoveContent(Vector2 anchored) {
    RectTransform* content = _content.Get();
    if (!content) return;
    // An unchanged position raises no event, so a listener that sets the same position again
    // doesn't loop.
    if (content->AnchoredPosition() == anchored) return;
    content->SetAnchoredPosition(anchored);
    ValueChanged.Raise(anchored);
}

void ScrollRect::OnInitializePotentialDrag(const PointerEventData&) {
    _velocity = {};
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    if (!_content.Get() || !IsActiveAndEnabled()) return;
    _dragging = true;
    _pointerStart = PointerInViewport(data.Position);
    _contentStart = _content->AnchoredPosition();
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    RectTransform* content = _content.Get();
    if (!_dragging || !content) return;
    Vector2 current = content->AnchoredPosition();
    // Worked out from the start of the drag rather than the last event, so resistance isn't
    // applied on top of itself and the content meets the pointer again on the way back.
    Vector2 position = _contentStart + Masked(PointerInViewport(data.Position) - _pointerStart);
    if (_movement != MovementType::Unrestricted) {
        Vector2 offset = OffsetFor(position - current);
        // This lands exactly on the end; Elastic then lets part of the pull back in. Pulled 100
        // past the end of a 200-long view, the offset is -100 and RubberBand about -43, so the
        // content rests 43 past it.
        position += offset;
        if (_movement == MovementType::Elastic) {
            Rect view = ViewRect();
            if (offset.x != 0) position.x -= RubberBand(offset.x, view.width);
            if (offset.y != 0) position.y -= RubberBand(offset.y, view.height);
        }
    }
    MoveContent(position);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    // _velocity is left as it is, for LateUpdate to glide on.
    _dragging = false;
}

void ScrollRect::OnScroll(const PointerEventData&, Vector2 steps) {
    RectTransform* content = _content.Get();
    if (_dragging || !content) return;
    // A plain wheel scrolls a view that only goes sideways.
    if (_horizontal && !_vertical && steps.x == 0) steps.x = -steps.y;
    Vector2 current = content->AnchoredPosition();
    Vector2 position = current + Masked({-steps.x * _wheelStep, -steps.y * _wheelStep});
    // The wheel stops at the ends even in Elastic mode.
    if (_movement != MovementType::Unrestricted) position += OffsetFor(position - current);
    _velocity = {};
    MoveContent(position);
}

Vector2 ScrollRect::NormalizedPosition() const {
    Bounds2 b = ContentBounds();
    Rect view = ViewRect();
    auto along = [](float lo, float hi, float viewLo, float viewHi) {
        // For a view from 0 to 300 and content from -200 to 500, travel is 400 and the result 200
        // / 400 = 0.5. Content that fits has no travel and reports 0.
        float travel = (hi - lo) - (viewHi - viewLo);
        return travel > 0 ? (viewLo - lo) / travel : 0.f;
    };
    return {along(b.min.x, b.max.x, view.x, view.xMax()), along(b.min.y, b.max.y, view.y, view.yMax())};
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    RectTransform* content = _content.Get();
    RectTransform* viewport = Viewport();
    if (!content || !viewport) return;
    Bounds2 b = ContentBounds();
    Rect view = ViewRect();
    auto shift = [](float lo, float hi, float viewLo, float viewHi, float v) {
        float travel = (hi - lo) - (viewHi - viewLo);
        // The inverse of NormalizedPosition: finds where the low edge belongs and subtracts where
        // it is. With travel 400 and lo at -200, a value of 1 gives -400 + 200, a shift of -200.
        return travel > 0 ? (viewLo - Clamp01(v) * travel) - lo : 0.f;
    };
    Vector2 delta{_horizontal ? shift(b.min.x, b.max.x, view.x, view.xMax(), value.x) : 0,
                  _vertical ? shift(b.min.y, b.max.y, view.y, view.yMax(), value.y) : 0};
    GameObject* parent = content->GetGameObject().Parent();
    Affine2D viewportToParent = (parent ? parent->GetTransform().LocalToWorld() : Affine2D{}).Inverse() *
                                viewport->GetTransform().LocalToWorld();
    // Otherwise a glide under way would carry the content off the position just set.
    _velocity = {};
    MoveContent(content->AnchoredPosition() + viewportToParent.ApplyVector(Vector3(delta)).XY());
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedPosition({NormalizedPosition().x, value});
}

void ScrollRect::LateUpdate() {
    RectTransform* content = _content.Get();
    if (!content) return;
    float dt = Time::UnscaledDeltaTime();
    // The drag speed below is divided by dt.
    if (dt <= 0) return;
    Vector2 current = content->AnchoredPosition();
    if (!_dragging) {
        Vector2 offset = OffsetFor({});
        if (offset != Vector2{} || _velocity != Vector2{}) {
            Vector2 position = current;
            float stiffness = 2.f / _elasticity;
            for (int axis = 0; axis < 2; ++axis) {
                float& p = axis == 0 ? position.x : position.y;
                float& v = axis == 0 ? _velocity.x : _velocity.y;
                float o = axis == 0 ? offset.x : offset.y;
                if (_movement == MovementType::Elastic && o != 0) {
                    // Spring towards the end it was pulled past, carrying any glide into it.
                    float away = -o;
                    // p + o is the end itself and away the distance past it, so only away is
                    // sprung and then added back.
                    Spring(away, v, stiffness, dt);
                    // The decay never quite reaches zero, so the last fraction is snapped to the
                    // end.
                    if (std::fabs(away) < 0.05f && std::fabs(v) < 1.f) away = 0, v = 0;
                    p = p + o + away;
                } else if (_inertia) {
                    // Raising the rate to dt makes the slowing independent of frame rate: at
                    // 0.135, a speed of 1000 is 135 after one second, however many frames that
                    // took.
                    v *= std::pow(_deceleration, dt);
                    if (std::fabs(v) < 1.f) v = 0;
                    p += v * dt;
                } else {
                    v = 0;
                }
            }
            if (_movement == MovementType::Clamped) {
                // Stops the glide on the axis that hit its end while the other axis keeps moving.
                Vector2 back = OffsetFor(position - current);
                if (back.x != 0) _velocity.x = 0;
                if (back.y != 0) _velocity.y = 0;
                position += back;
            }
            MoveContent(position);
        }
    } else if (_inertia && _hasPrevious) {
        // The glide a release leaves behind: the drag's recent speed, smoothed over a few frames.
        Vector2 speed = (current - _previousPosition) / dt;
        // A frame of 0.02 seconds takes in a fifth of the new speed, one of 0.1 or more all of it.
        // Holding the pointer still before release lets the velocity fade.
        float blend = std::min(1.f, dt * 10.f);
        _velocity = _velocity + (speed - _velocity) * blend;
    }
    // Recorded at rest too, so the first frame of a drag has a position to measure from;
    // _hasPrevious covers the very first update.
    _previousPosition = content->AnchoredPosition();
    _hasPrevious = true;
}

} // namespace Engine
