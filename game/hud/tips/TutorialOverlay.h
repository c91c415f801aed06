#pragma once
// The common speech bubble of the tips: laid over the screen with a full-screen tap target, a
// bubble that springs open with an elastic ease, a text and an arrow pointing at the explained
// thing. The tap target raises Click only once the bubble has opened (0.7 s) and only when the
// template lets a tap outside the bubble close it.
//
// The template puts the bubble on one side of its target (above or below); when that side has no
// room left on the screen, the bubble and its arrow go to the other side instead.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/tween/Tween.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "framework/BaseBehaviour.h"
#include "game/hud/tips/ITutorialOverlay.h"

namespace Vesk::Quillo {

class TutorialOverlay : public BaseBehaviour, public ITutorialOverlay {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.TutorialOverlay")

    static constexpr Engine::Vector3 ClosedScale{0.9f, 0.3f, 1};
    static constexpr float OpenXSeconds = 0.5f;
    static constexpr float OpenYSeconds = 0.7f;

    // What the template sets.
    struct Parts {
        Engine::Text* Text = nullptr;
        Engine::RectTransform* Popup = nullptr; // the bubble
        Engine::GameObject* Pivot = nullptr;    // carries the bubble at the target's height
        Engine::GameObject* Arrow = nullptr;
        float PivotY = 0;
        bool IsClosedOutside = true;
    };
    explicit TutorialOverlay(const Parts& parts);

    Engine::Event<>& Click() override { return _click; }
    std::string Text() const override;
    void SetText(const std::string& text) override;
    void SetPivotX(Engine::Vector3 position) override;
    void UpdateView(Engine::Vector3 position) override;

    Engine::RectTransform* Popup() const { return _popup.Get(); }
    Engine::GameObject* Arrow() const { return _arrow.Get(); }
    Engine::Button* TapTarget() const { return _button.Get(); }
    // Whether a tap raises Click now.
    bool TakesTap() const { return _tapToken != 0; }
    // Whether the bubble stands on the other side of its target than the template put it.
    bool IsFlipped() const { return _flipped; }

protected:
    void OnCreated() override;
    void OnTeardown() override;

private:
    void Open();
    void KillTweens();
    // Puts the bubble on the template's side of the pivot, or on the other when it would not fit.
    void PlaceSide();

    Engine::Event<> _click;
    Engine::Ref<Engine::Text> _text;
    Engine::Ref<Engine::RectTransform> _popup;
    Engine::Ref<Engine::GameObject> _pivot;
    Engine::Ref<Engine::GameObject> _arrow;
    float _pivotY = 0;
    bool _isClosedOutside = true;
    Engine::Ref<Engine::Button> _button;
    Engine::Tween _xTween;
    Engine::Tween _yTween;
    Engine::EventToken _tapToken = 0;
    // The template's placement of the bubble and the arrow around the pivot.
    float _bubbleY = 0;
    float _arrowY = 0;
    float _arrowAngle = 0;
    bool _flipped = false;
};

} // namespace Vesk::Quillo
