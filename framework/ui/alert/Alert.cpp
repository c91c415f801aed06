/*
 * Moves a notice view between its resting place and the model's Position and fills in its content.
 * Both Show overloads end in OnShow, which sets icon and message, moves the view and starts the
 * closing wait; a tap or the end of that wait leads to OnHide. The resting position must be
 * recorded before the first move, so OnShow and OnHide both make sure of it first.
 */
#include "framework/ui/alert/Alert.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/core/GraphicRaycaster.h"
#include "engine/ui/core/RectTransform.h"
#include "framework/extensions/RectTransformExtensions.h"
#include "framework/ui/alert/AlertView.h"
#include "framework/ui/alert/GameAlertModel.h"
#include "framework/utilities/CoroutineUtil.h"

namespace Vesk::UI {

void Alert::RegisterTemplates() {
    AlertView::RegisterTemplate();
    static const bool registered = [] {
        Engine::Templates::Register(std::string(TemplateName), &Alert::Build);
        return true;
    }();
    (void)registered;
}

Engine::GameObject* Alert::Build(Engine::GameObject* parent) {
    auto* rect = Engine::RectTransform::Create(std::string(TemplateName), parent);
    Engine::GameObject* object = &rect->GetGameObject();
    // A nested toast fills its parent, while one built without a parent is a root and gets its own
    // scaler.
    if (parent)
        rect->Stretch();
    else
        object->AddComponent<Engine::CanvasScaler>();
    auto* canvas = object->AddComponent<Engine::Canvas>();
    canvas->SetSortingOrder(SortingOrder);
    // Under another canvas it would draw with that one; the toast must stay on top of everything.
    canvas->SetOverrideSorting(parent != nullptr);
    object->AddComponent<Engine::GraphicRaycaster>();
    auto* view = AlertView::Build(object)->GetComponent<AlertView>();
    object->AddComponent<Alert>(view, Quillo::GameAlertModel::Create());
    return object;
}

// A null model is replaced by a default one, so the other methods use _model without checking it.
Alert::Alert(AlertView* view, std::shared_ptr<AlertModel> model)
    : _view(view), _model(model ? std::move(model) : std::make_shared<AlertModel>()) {}

void Alert::Start() {
    AlertView* view = _view.Get();
    if (!view) {
        Engine::Log::Warning(
            Engine::Format("Alert on \"{0}\" has no view; notices will not show.", GetGameObject().Name()));
        return;
    }
    _clickToken = view->Click.Add([this] { OnHide(); });
    // Records that _clickToken came from a real subscription; OnDestroy removes nothing otherwise.
    _listening = true;
    TakeInitialPosition();
}

void Alert::OnDestroy() {
    if (AlertView* view = _view.Get(); view && _listening) view->Click.Remove(_clickToken);
    _listening = false;
    StopCloseTimer();
}

void Alert::TakeInitialPosition() {
    // Only the first reading counts: a later one could catch the view shown or in mid-slide and
    // make that its resting place.
    if (_hasInitialPosition) return;
    AlertView* view = _view.Get();
    Engine::RectTransform* rect = view ? view->RectTransform() : nullptr;
    if (!rect) return;
    _initialPosition = rect->AnchoredPosition();
    _hasInitialPosition = true;
}

void Alert::StopCloseTimer() {
    if (_closeTimer.IsValid()) StopCoroutine(_closeTimer);
    _closeTimer = {};
}

void Alert::Show(const std::string& message, std::shared_ptr<Engine::Sprite> sprite) {
    // An earlier wait must not hide the newer notice: with StandbyTime 5, Shows at seconds 0 and 3
    // close at 8, not at 5.
    StopCloseTimer();
    OnShow(message, std::move(sprite));
}

void Alert::Show(const std::string& message, AlertType type) {
    Show(message, _model->SpriteFor(type));
}

void Alert::OnShow(const std::string& message, std::shared_ptr<Engine::Sprite> sprite) {
    TakeInitialPosition();
    _isShow = true;
    if (AlertView* view = _view.Get()) {
        view->SetIcon(std::move(sprite));
        view->SetMessage(message);
    }
    SetAnchoredPosition(_model->Position);
    if (_model->StandbyTime == 0) return;
    _closeTimer = StartCoroutine(Utilities::CoroutineUtil::WaitAndDo(_model->StandbyTime, [this] {
        // The handle is dropped first, so the StopCloseTimer inside OnHide does not stop the
        // routine that is running this very call.
        _closeTimer = {};
        if (_isShow) OnHide();
    }));
}

void Alert::OnHide() {
    TakeInitialPosition();
    _isShow = false;
    StopCloseTimer();
    SetAnchoredPosition(_initialPosition);
}

void Alert::SetAnchoredPosition(Engine::Vector2 position) {
    AlertView* view = _view.Get();
    if (Engine::RectTransform* rect = view ? view->RectTransform() : nullptr)
        Extensions::RectTransformExtensions::SetAnchoredPosition(*rect, position);
}

} // namespace Vesk::UI
