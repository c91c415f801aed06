#pragma once
// A scroll view: the content rectangle moves inside the viewport (the scroll view's own
// rectangle unless set; give it a RectMask to clip) when dragged or wheeled. Elastic content
// can be pulled past its ends with growing resistance and springs back within about Elasticity
// seconds of release; Clamped content stops at its ends; Unrestricted goes anywhere. With
// Inertia a flick keeps the content gliding, slowing by DecelerationRate per second.
// Content smaller than the viewport rests at the side its pivot is on (a list anchored at the
// top rests at the top).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/core/PointerEvents.h"
#include "engine/ui/core/RectTransform.h"

namespace Engine {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    // The content's anchored position after each move.
    Event<Vector2> ValueChanged;

    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = Ref<RectTransform>(content); }
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { _viewport = Ref<RectTransform>(viewport); }

    bool Horizontal() const { return _horizontal; }
    bool Vertical() const { return _vertical; }
    void SetHorizontal(bool value) { _horizontal = value; }
    void SetVertical(bool value) { _vertical = value; }
    MovementType Movement() const { return _movement; }
    void SetMovement(MovementType type) { _movement = type; }
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float seconds) { _elasticity = seconds > 0.01f ? seconds : 0.01f; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool value) { _inertia = value; }
    float DecelerationRate() const { return _deceleration; }
    void SetDecelerationRate(float value) { _deceleration = Clamp01(value); }
    // Canvas units a wheel step moves the content.
    float ScrollSensitivity() const { return _wheelStep; }
    void SetScrollSensitivity(float units) { _wheelStep = units; }

    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = {}; }
    bool IsDragging() const { return _dragging; }

    // 0 at the left or bottom end of the travel, 1 at the right or top; the travel is the
    // content's size beyond the viewport's.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);

    // How far the content must move (in the viewport's units) to sit within its bounds.
    Vector2 OutOfBounds() const;

    void OnInitializePotentialDrag(const PointerEventData& data) override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void OnScroll(const PointerEventData& data, Vector2 steps) override;

    // Resistance of a pull `overshoot` past the end, for a viewport `viewSize` long: the content
    // moves less and less the further it is pulled, never more than the viewport's length.
    static float RubberBand(float overshoot, float viewSize);

protected:
    void LateUpdate() override;

private:
    struct Bounds2 {
        Vector2 min, max;
    };
    Bounds2 ContentBounds() const;
    Rect ViewRect() const;
    Vector2 OffsetFor(Vector2 delta) const;
    Vector2 PointerInViewport(Vector2 screen) const;
    void MoveContent(Vector2 anchored);
    Vector2 Masked(Vector2 v) const { return {_horizontal ? v.x : 0, _vertical ? v.y : 0}; }

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = false;
    bool _vertical = true;
    MovementType _movement = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _deceleration = 0.135f;
    float _wheelStep = 60;

    bool _dragging = false;
    Vector2 _pointerStart;
    Vector2 _contentStart;
    Vector2 _velocity;
    Vector2 _previousPosition;
    bool _hasPrevious = false;
};

} // namespace Engine
