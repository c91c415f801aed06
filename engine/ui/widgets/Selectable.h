#pragma once
// Base of the widgets the player presses: the interactable flag, and the feedback that makes
// their state plain: the target graphic's tint fades between normal, highlighted (pointer over
// it), pressed and disabled colours, and the widget shrinks a little while held down.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/core/Graphic.h"
#include "engine/ui/core/PointerEvents.h"

#include <memory>

namespace Engine {

class Sprite;

struct ColorBlock {
    Color Normal = Color::White();
    Color Highlighted{0.94f, 0.94f, 0.94f, 1};
    Color Pressed{0.78f, 0.78f, 0.78f, 1};
    Color Selected = Color::White(); // a button keeps no lingering look after a click
    Color Disabled{0.62f, 0.62f, 0.62f, 0.6f};
    float FadeDuration = 0.1f; // seconds of real time
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerHoverHandler,
                   public ISelectHandler {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    // Interactable, enabled and on an active object.
    bool IsInteractable() const { return _interactable && IsActiveAndEnabled(); }

    // The graphic that shows the state; the graphic on the widget's own object unless set.
    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    Transition GetTransition() const { return _transition; }
    void SetTransition(Transition transition) { _transition = transition; }
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors) { _colors = colors; }
    // Pictures the target image shows while pressed (a pushed-in button) and while not
    // interactable (a grey one); none by default.
    void SetPressedSprite(std::shared_ptr<Sprite> sprite) { _pressedSprite = std::move(sprite); }
    void SetDisabledSprite(std::shared_ptr<Sprite> sprite) { _disabledSprite = std::move(sprite); }
    // Scale while held down (1: none).
    float PressedScale() const { return _pressedScale; }
    void SetPressedScale(float scale) { _pressedScale = scale > 0 ? scale : 1; }

    SelectionState CurrentState() const;
    // Held down with the pointer still over it.
    bool IsPressed() const { return _pointerDown && _pointerInside; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Applies the current state's look at once (after set-up, so a disabled widget starts grey).
    void ApplyStateNow();

private:
    void ApplyState(bool instant);
    void SetScaleFactor(float factor);

    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
    bool _targetSet = false;
    Transition _transition = Transition::ColorTint;
    ColorBlock _colors;
    float _pressedScale = 1;
    bool _pointerDown = false;
    bool _pointerInside = false;
    bool _selected = false;
    SelectionState _shownState = SelectionState::Normal;
    bool _stateShown = false;
    float _scaleFactor = 1; // how much of the press shrink is on the Transform now
    std::shared_ptr<Sprite> _pressedSprite;
    std::shared_ptr<Sprite> _disabledSprite;
    std::shared_ptr<Sprite> _ownSprite; // the image's own picture while a state's picture shows
    bool _swapped = false;
};

} // namespace Engine
