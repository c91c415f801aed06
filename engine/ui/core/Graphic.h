#pragma once
// Base of everything a canvas draws: a colour, whether it catches presses (RaycastTarget), and
// a tint that buttons fade to show their state. The UI draws graphics in hierarchy order on
// their canvas; the drawing itself is each kind's own.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/core/LayoutUtility.h"

namespace Engine {

class Canvas;
class RectTransform;
class UiPainter;

class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    // Multiplies the colour when drawn; buttons and toggles fade it between their states.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    // Fades the tint to `target` over `seconds` of real time (0: at once).
    void CrossFadeTint(Color target, float seconds);

    RectTransform& GetRectTransform() const;
    Canvas* GetCanvas() const;

    // The size its content asks of a layout (an image's sprite, a text's lines); none by default.
    virtual LayoutSizes NaturalSize(RectTransform::Axis axis) const;
    // Whether a screen point hits this graphic (the rectangle by default).
    virtual bool HitTest(Vector2 screenPoint) const;
    // Draws itself through the painter, which maps UI space to the window's pixels.
    virtual void Draw(UiPainter& painter) const = 0;

protected:
    void Awake() override;
    void Update() override;

    Color DrawColor() const { return _color * _tint; }

private:
    Color _color = Color::White();
    Color _tint = Color::White();
    Color _fadeFrom = Color::White();
    Color _fadeTo = Color::White();
    float _fadeDuration = 0;
    float _fadeElapsed = 0;
    bool _raycastTarget = true;
};

} // namespace Engine
