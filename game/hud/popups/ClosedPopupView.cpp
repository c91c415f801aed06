#include "game/hud/popups/ClosedPopupView.h"

#include "engine/core/Transform.h"
#include "framework/extensions/TransformExtension.h"
#include "framework/tweener/IScaleTweener.h"

namespace Vesk::Quillo {

void ClosedPopupView::OnCreated() {
    GetTransform().SetLocalScale(Engine::Vector3(OpeningScale, OpeningScale, OpeningScale));
    UI::PopupView::OnCreated();
    if (Engine::Button* button = _closeButton.Get()) _closeToken = button->Click.Add([this] { OnClose(); });
    if (GetComponent<Tweener::IScaleTweener>())
        Extensions::TransformExtension::SetScale(GetTransform(), Engine::Vector3(1, 1, 1));
}

void ClosedPopupView::OnTeardown() {
    UI::PopupView::OnTeardown();
    // Every listener goes: the button may be shared with code that outlives the popup.
    if (Engine::Button* button = _closeButton.Get()) button->Click.Clear();
    _closeToken = 0;
}

} // namespace Vesk::Quillo
