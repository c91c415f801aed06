/*
 * Passes taps on the template's button on as the banner's own Click, and sizes the view once, at
 * creation, from the screen height at that moment.
 */
#include "framework/advertisement/DummyBanner.h"

#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/Screen.h"
#include "engine/ui/widgets/Button.h"

namespace Vesk::Advertisement {

DummyBanner::DummyBanner(Engine::Button* button, Engine::RectTransform* view)
    : _button(button), _view(view) {}

void DummyBanner::OnCreated() {
    UIBaseBehaviour::OnCreated();
    if (Engine::Button* button = _button.Get()) _clickToken = button->Click.Add([this] { Click.Raise(); });
    if (Engine::RectTransform* view = _view.Get())
        view->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical,
                                        HeightShare * static_cast<float>(Engine::Screen::Height()));
}

void DummyBanner::OnTeardown() {
    // The handler captures this, so a button outliving the banner would otherwise call into a
    // destroyed object.
    if (Engine::Button* button = _button.Get()) button->Click.Remove(_clickToken);
    UIBaseBehaviour::OnTeardown();
}

} // namespace Vesk::Advertisement
