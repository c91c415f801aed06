/*
 * Pointer, selection and enable callbacks mostly just record flags here; CurrentState reduces
 * those flags to one state, and Update compares it with the last one shown every frame. ApplyState
 * then swaps the sprite and fades the tint, while SetScaleFactor moves the press shrink towards
 * its target. OnDisable undoes the scale, sprite and tint, so the graphic is left with its own
 * look.
 */
#include "engine/ui/widgets/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/core/Graphic.h"
#include "engine/ui/widgets/Image.h"

#include <algorithm>

namespace Engine {

namespace {
// How fast the press shrink follows the finger: the whole way in about 0.08 s.
constexpr float ScaleSpeed = 12.f;
} // namespace

void Selectable::Awake() {
    if (!_targetSet) _targetGraphic = Ref<Graphic>(GetComponent<Graphic>());
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // _targetSet makes a later Awake keep this choice, even a null one; clearing _stateShown makes
    // the next Update apply the state to the new graphic.
    _targetGraphic = Ref<Graphic>(graphic);
    _targetSet = true;
    _stateShown = false;
}

// The order of the tests is the priority: a widget that is both selected and hovered reports
// Highlighted.
Selectable::SelectionState Selectable::CurrentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (IsPressed()) return SelectionState::Pressed;
    if (_pointerInside) return SelectionState::Highlighted;
    if (_selected) return SelectionState::Selected;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    _pointerDown = true;
    // Marks the pointer as inside too, since IsPressed needs both flags and an enter event may not
    // have come first.
    _pointerInside = true;
}

void Selectable::OnPointerUp(const PointerEventData&) {
    _pointerDown = false;
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    _pointerInside = true;
}

void Selectable::OnPointerExit(const PointerEventData&) {
    _pointerInside = false;
}

void Selectable::OnSelect() {
    _selected = true;
}

void Selectable::OnDeselect() {
    _selected = false;
}

void Selectable::OnEnable() {
    ApplyState(true);
}

void Selectable::OnDisable() {
    _pointerDown = false;
    _pointerInside = false;
    SetScaleFactor(1);
    ApplyState(true); // puts back the released picture
    _stateShown = false;
    if (Graphic* graphic = _targetGraphic.Get(); graphic && _transition == Transition::ColorTint)
        graphic->CrossFadeTint(Color::White(), 0);
}

void Selectable::ApplyStateNow() {
    ApplyState(true);
}

void Selectable::ApplyState(bool instant) {
    SelectionState state = CurrentState();
    // An instant call passes even when the state is unchanged, so changed colours or sprites can
    // be applied again.
    if (_stateShown && state == _shownState && !instant) return;
    _shownState = state;
    _stateShown = true;
    Graphic* graphic = _targetGraphic.Get();
    if (auto* image = dynamic_cast<Image*>(graphic)) {
        std::shared_ptr<Sprite> wanted;
        if (state == SelectionState::Pressed) wanted = _pressedSprite;
        // Not while the widget is merely switched off with its object: it keeps its own look.
        if (state == SelectionState::Disabled && !_interactable) wanted = _disabledSprite;
        if (wanted) {
            // Saved on the first swap only; going straight from the pressed to the disabled sprite
            // must not store the pressed one as the image's own.
            if (!_swapped) _ownSprite = image->GetSprite();
            image->SetSprite(wanted);
            _swapped = true;
        } else if (_swapped) {
            image->SetSprite(_ownSprite);
            _ownSprite.reset();
            _swapped = false;
        }
    }
    if (!graphic || _transition != Transition::ColorTint) return;
    Color tint;
    switch (state) {
    case SelectionState::Normal:
        tint = _colors.Normal;
        break;
    case SelectionState::Highlighted:
        tint = _colors.Highlighted;
        break;
    case SelectionState::Pressed:
        tint = _colors.Pressed;
        break;
    case SelectionState::Selected:
        tint = _colors.Selected;
        break;
    case SelectionState::Disabled:
        tint = _colors.Disabled;
        break;
    }
    graphic->CrossFadeTint(tint, instant ? 0 : _colors.FadeDuration);
}

void Selectable::SetScaleFactor(float factor) {
    if (factor == _scaleFactor) return;
    Transform& transform = GetTransform();
    Vector3 scale = transform.LocalScale();
    // Scales by the ratio of factors, so a scale set elsewhere survives: 2 becomes 1.8 at factor
    // 0.9 and returns to 2 at factor 1.
    float ratio = factor / _scaleFactor;
    transform.SetLocalScale({scale.x * ratio, scale.y * ratio, scale.z});
    _scaleFactor = factor;
}

void Selectable::Update() {
    ApplyState(false);
    float target = IsPressed() && _interactable ? _pressedScale : 1.f;
    if (_scaleFactor != target) {
        // The step grows with the depth of the shrink: at 0.9 it is 1.2 per second, covering 0.1
        // in about 0.08 s. The 0.05 floor keeps the factor moving when the pressed scale is 1.
        float step = ScaleSpeed * Time::UnscaledDeltaTime() * std::max(0.05f, 1 - _pressedScale);
        float next = _scaleFactor < target ? std::min(target, _scaleFactor + step)
                                           : std::max(target, _scaleFactor - step);
        SetScaleFactor(next);
    }
}

} // namespace Engine
