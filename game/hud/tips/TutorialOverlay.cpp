/*
 * Creation squeezes the bubble to its closed scale and remembers where the template put the bubble
 * and the arrow. UpdateView then moves the parts to a target, picks the side and starts the
 * opening tweens, and the end of the opening connects the tap. Each placement is computed from the
 * remembered offsets, so repeated calls do not add up. Parts are looked up at each use, and a
 * missing one only skips the steps that need it.
 */
#include "game/hud/tips/TutorialOverlay.h"

#include "engine/core/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "framework/IAudioService.h"
#include "framework/media/AudioType.h"

#include <cmath>

namespace Vesk::Quillo {

TutorialOverlay::TutorialOverlay(const Parts& parts)
    : _text(parts.Text), _popup(parts.Popup), _pivot(parts.Pivot), _arrow(parts.Arrow), _pivotY(parts.PivotY),
      _isClosedOutside(parts.IsClosedOutside) {}

void TutorialOverlay::OnCreated() {
    BaseBehaviour::OnCreated();
    _button = GetComponent<Engine::Button>();
    // The offsets are read here because PlaceSide later overwrites the same properties; reading
    // them after a flip would take the mirrored values for the template's.
    if (Engine::RectTransform* popup = _popup.Get()) {
        popup->GetTransform().SetLocalScale(ClosedScale);
        _bubbleY = popup->AnchoredPosition().y;
    }
    if (Engine::GameObject* arrow = _arrow.Get()) {
        if (auto* rect = arrow->GetComponent<Engine::RectTransform>()) _arrowY = rect->AnchoredPosition().y;
        _arrowAngle = arrow->GetTransform().LocalRotationZ();
    }
    AudioService().Play(Engine::ToUnderlying(AudioType::Notify));
}

std::string TutorialOverlay::Text() const {
    Engine::Text* text = _text.Get();
    return text ? text->GetText() : std::string();
}

void TutorialOverlay::SetText(const std::string& text) {
    if (Engine::Text* label = _text.Get()) label->SetText(text);
}

// The order matters: PlaceSide reads the height just given to the pivot, and SetPivotX needs the
// side that PlaceSide chose.
void TutorialOverlay::UpdateView(Engine::Vector3 position) {
    if (Engine::GameObject* arrow = _arrow.Get()) {
        // The arrow follows the target sideways only and the pivot in height only; the other
        // coordinates stay.
        const Engine::Vector3 at = arrow->GetTransform().Position();
        arrow->GetTransform().SetPosition(Engine::Vector3(position.x, at.y, at.z));
    }
    if (Engine::GameObject* pivot = _pivot.Get()) {
        const Engine::Vector3 at = pivot->GetTransform().Position();
        pivot->GetTransform().SetPosition(Engine::Vector3(at.x, position.y, at.z));
    }
    PlaceSide();
    SetPivotX(position);
    Open();
}

void TutorialOverlay::PlaceSide() {
    Engine::RectTransform* popup = _popup.Get();
    Engine::GameObject* pivot = _pivot.Get();
    auto* pivotRect = pivot ? pivot->GetComponent<Engine::RectTransform>() : nullptr;
    Engine::RectTransform* screen = pivotRect ? pivotRect->ParentRect() : nullptr;
    if (!popup || !screen) return;
    // In the overlay's own units: the target's height from the middle of the screen and how far
    // the bubble reaches from it on the template's side.
    const float half = screen->Size().y * 0.5f;
    // With half 960, target 700, a bubble offset of 100 and a height of 250, the reach is 350.
    // Above would end at 1050, past 960, while below ends at 350, so the bubble flips. When
    // neither side fits, it keeps the template's side.
    const float target = pivotRect->AnchoredPosition().y;
    const bool above = _pivotY < 0.5f;
    const float reach = std::fabs(_bubbleY) + popup->Size().y;
    const bool fits = above ? target + reach <= half : target - reach >= -half;
    const bool otherFits = above ? target - reach >= -half : target + reach <= half;
    _flipped = !fits && otherFits;
    const float side = _flipped ? -1.f : 1.f;
    popup->SetAnchoredPosition({popup->AnchoredPosition().x, _bubbleY * side});
    if (Engine::GameObject* arrow = _arrow.Get()) {
        if (auto* rect = arrow->GetComponent<Engine::RectTransform>())
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, _arrowY * side});
        arrow->GetTransform().SetLocalRotationZ(_flipped ? _arrowAngle + 180 : _arrowAngle);
    }
}

void TutorialOverlay::SetPivotX(Engine::Vector3 position) {
    Engine::RectTransform* popup = _popup.Get();
    Engine::Camera* camera = Engine::Camera::Main();
    if (!popup || !camera) return;
    // The bubble stays between its anchors; only where it grows from moves to the target's x,
    // measured from the middle of the camera's view.
    const float width = camera->Aspect() * camera->OrthographicSize() * 2;
    // Anchors at 0.1 and 0.9 in a view 5 wide give left 2, right 2 and span 4; a target at x 1
    // then gives a pivot of 3 / 4 = 0.75. Anchors that coincide leave no span, and the pivot falls
    // back to the middle.
    const float left = width * (0.5f - popup->AnchorMin().x);
    const float right = width * (popup->AnchorMax().x - 0.5f);
    const float span = std::fabs(left) + std::fabs(right);
    const float x = span > 0 ? std::fabs(-left - position.x) / span : 0.5f;
    popup->SetPivot({x, _flipped ? 1 - _pivotY : _pivotY});
}

void TutorialOverlay::Open() {
    KillTweens();
    Engine::RectTransform* popup = _popup.Get();
    if (!popup) return;
    _xTween = Engine::Tween::ScaleX(popup, 1.f, OpenXSeconds).SetEase(Engine::Ease::OutElastic);
    // The vertical tween is the longer one, so its completion means that both have ended.
    _yTween =
        Engine::Tween::ScaleY(popup, 1.f, OpenYSeconds).SetEase(Engine::Ease::OutElastic).OnComplete([this] {
            // Only now may a tap close it, so a hurried tap does not skip the text.
            Engine::Button* button = _button.Get();
            // A token that is already set means a handler is in place; a second one after another
            // UpdateView would raise Click twice for one tap.
            if (!_isClosedOutside || !button || _tapToken) return;
            _tapToken = button->Click.Add([this] { _click.Raise(); });
        });
}

void TutorialOverlay::KillTweens() {
    _xTween.Kill();
    _yTween.Kill();
    _xTween = {};
    _yTween = {};
}

void TutorialOverlay::OnTeardown() {
    // The completion callback captures this object, so the tweens end before the rest is taken
    // down.
    KillTweens();
    BaseBehaviour::OnTeardown();
    if (Engine::Button* button = _button.Get()) button->Click.Clear();
    _tapToken = 0;
}

} // namespace Vesk::Quillo
