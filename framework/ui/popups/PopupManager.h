#pragma once
// The scene's popup stack: every modal panel of the game is opened here.
//
//   auto* popup = PopupManager::Instance()->Show<SettingsPopupView>(true);
//   popup->Closed.Add([this] { ... });          // runs after the stack has closed it
//
// Show loads the template bearing the class's short name under the container, shows it above the
// one shared dimming glass and hides the popup below (its canvases off, its object still active,
// so its state lives on until it is on top again). Close destroys the top popup and shows the next
// one again, or turns the glass off when none is left. A popup's own OnClose closes that popup:
// the top one as Close does, one further down by itself, leaving the top as it is. The glass swallows presses
// aimed at the screen beneath; while the top popup was shown closable from outside, a tap on it asks that
// popup, and only that one, to close (OnClose), exactly as its own close button would.
//
// The scene holds the manager on a rectangle under the UI's root canvas with its model; the glass
// and the container are made at creation with the manager's own placement.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "framework/SingletonBehaviour.h"
#include "framework/ui/popups/IPopupManager.h"
#include "framework/ui/popups/PopupModel.h"
#include "framework/ui/popups/PopupView.h"
#include "framework/ui/popups/PopupViewData.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Vesk::UI {

// No template bears the popup's name; the message is the name followed by " not found.".
class PopupNotFound : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PopupManager : public SingletonBehaviour<PopupManager>, public IPopupManager {
public:
    QUILLO_TYPE_NAME("Vesk.UI.PopupManager")

    static constexpr std::string_view NotFoundSuffix = " not found.";
    static constexpr std::string_view GlassName = "Glass";
    static constexpr std::string_view ContainerName = "Container";

    // Without a model the default glass colour is used.
    explicit PopupManager(std::shared_ptr<PopupModel> model = nullptr);

    // After a popup has been stacked and shown, with that popup.
    Engine::Event<Engine::Component*> Showed;

    // Throws PopupNotFound when no template bears the short name of typeName, std::bad_cast when
    // the template's root has no PopupView; either way before anything is stacked.
    PopupView* Show(std::string_view typeName, bool isClosedOutside) override;
    // The same for the class T; a template whose popup is not a T is a std::bad_cast.
    template <class T> T* Show(bool isClosedOutside);
    // Destroys the top popup without raising its Closed; with none, only turns the glass off.
    void Close() override;
    std::vector<IPopupView*> GetPopups() const override;

    const PopupModel& Model() const { return *_model; }
    Engine::Image* Glass() const { return _glassImage.Get(); }
    Engine::GameObject* Container() const;
    // Whether a tap on the glass closes the top popup now.
    bool IsGlassClosing() const { return _glassClosing; }

protected:
    void OnCreated() override;
    void OnTeardown() override;

private:
    using Accepts = std::function<bool(PopupView&)>;
    PopupView* ShowChecked(std::string_view typeName, bool isClosedOutside, const Accepts& accepts);
    Engine::GameObject* MakeLayer(std::string_view name);
    void EnsureLayers();
    // The glass's tap response follows the popup that has just come on top.
    void ShowTop(const PopupViewData& data);
    void Glass_Click();
    void Popup_Closed(PopupView& popup);

    std::shared_ptr<PopupModel> _model;
    std::vector<PopupViewData> _stack; // back is the top
    Engine::Ref<Engine::GameObject> _glass;
    Engine::Ref<Engine::Image> _glassImage;
    Engine::Ref<Engine::Button> _glassButton;
    Engine::Ref<Engine::GameObject> _container;
    Engine::EventToken _glassClickToken = 0;
    bool _glassClosing = false;
};

template <class T> T* PopupManager::Show(bool isClosedOutside) {
    static_assert(std::is_base_of_v<PopupView, T>, "popups derive from PopupView");
    PopupView* view = ShowChecked(Engine::FullTypeName<T>(), isClosedOutside,
                                  [](PopupView& popup) { return dynamic_cast<T*>(&popup) != nullptr; });
    return static_cast<T*>(view);
}

} // namespace Vesk::UI
