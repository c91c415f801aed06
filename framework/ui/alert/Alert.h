#pragma once
// The scene's alert toast and its one provider of IAlertService: components reach it through
// their AlertService wrappers.
//
//   Vesk::UI::Alert::RegisterTemplates();
//   Engine::Templates::Instantiate<Vesk::UI::Alert>("Alert");   // a canvas over everything
//   ...
//   AlertService().Show(LocalizationManager::Terms()["No Videos"], AlertType::Warning);
//
// Show moves the view from where it rests (its position on the first frame) to the model's
// Position, through the view's anchored-position tweener when it has one; StandbyTime seconds of
// game time after the latest Show it goes back. A Show while shown replaces icon and message and
// starts the wait again from the full StandbyTime; a StandbyTime of 0 keeps it until tapped. A tap
// on the view sends it back at once. There is no queue: the latest notice is the one shown.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/IAlertService.h"
#include "framework/ui/alert/AlertModel.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class GameObject;
}

namespace Vesk::UI {

class AlertView;

class Alert : public Engine::Component, public IAlertService {
public:
    // The game's toast: an overlay canvas drawn over every screen and popup, holding the view of
    // AlertView::Build and an Alert with the game's model (GameAlertModel).
    static constexpr std::string_view TemplateName = "Alert";
    static constexpr int SortingOrder = 1000;

    // Registers TemplateName and AlertView::TemplateName, once per process.
    static void RegisterTemplates();
    static Engine::GameObject* Build(Engine::GameObject* parent);

    // The view and model as the scene has them; without a model the defaults apply, with no icons.
    explicit Alert(AlertView* view = nullptr, std::shared_ptr<AlertModel> model = nullptr);

    bool IsShow() const { return _isShow; }
    AlertView* View() const { return _view.Get(); }
    const AlertModel& Model() const { return *_model; }
    // Where the hidden toast rests.
    Engine::Vector2 InitialPosition() const { return _initialPosition; }

    void Show(const std::string& message, std::shared_ptr<Engine::Sprite> sprite) override;
    // With the model's icon of type; a value outside the four shows no icon.
    void Show(const std::string& message, AlertType type) override;

    virtual void OnShow(const std::string& message, std::shared_ptr<Engine::Sprite> sprite);
    virtual void OnHide();
    virtual void SetAnchoredPosition(Engine::Vector2 position);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The view's position is taken once: on the first frame, or at a Show that comes earlier
    // (before the view has moved), so the toast always has somewhere to go back to.
    void TakeInitialPosition();
    void StopCloseTimer();

    Engine::Ref<AlertView> _view;
    std::shared_ptr<AlertModel> _model;
    Engine::RoutineHandle _closeTimer;
    Engine::Vector2 _initialPosition;
    bool _hasInitialPosition = false;
    bool _isShow = false;
    Engine::EventToken _clickToken = 0;
    bool _listening = false;
};

} // namespace Vesk::UI
