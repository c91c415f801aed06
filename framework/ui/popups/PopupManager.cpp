#include "framework/ui/popups/PopupManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"

namespace Vesk::UI {

PopupManager::PopupManager(std::shared_ptr<PopupModel> model)
    : _model(model ? std::move(model) : std::make_shared<PopupModel>()) {}

void PopupManager::OnCreated() {
    SingletonBehaviour<PopupManager>::OnCreated();
    EnsureLayers();
}

void PopupManager::OnTeardown() {
    if (Engine::Button* button = _glassButton.Get()) button->Click.Remove(_glassClickToken);
    SingletonBehaviour<PopupManager>::OnTeardown();
}

Engine::GameObject* PopupManager::MakeLayer(std::string_view name) {
    auto* rect = Engine::RectTransform::Create(std::string(name), &GetGameObject());
    if (const auto* own = GetComponent<Engine::RectTransform>()) {
        rect->SetAnchors(own->AnchorMin(), own->AnchorMax());
        rect->SetAnchoredPosition(own->AnchoredPosition());
        rect->SetSizeDelta(own->SizeDelta());
    } else {
        // A manager made on first use has no rectangle of its own; its layers fill whatever
        // canvas it is later put under.
        rect->Stretch();
    }
    return &rect->GetGameObject();
}

void PopupManager::EnsureLayers() {
    if (_glass && _container) return;
    Engine::GameObject* glass = MakeLayer(GlassName);
    auto* image = glass->AddComponent<Engine::Image>();
    image->SetColor(_model->GlassColor);
    image->SetEnabled(false);
    auto* button = glass->AddComponent<Engine::Button>();
    button->SetTransition(Engine::Selectable::Transition::None);
    button->SetPressedScale(1); // the glass is the screen's dimming, not a control that gives way
    _glassClickToken = button->Click.Add([this] { Glass_Click(); });
    _glass = Engine::Ref<Engine::GameObject>(glass);
    _glassImage = Engine::Ref<Engine::Image>(image);
    _glassButton = Engine::Ref<Engine::Button>(button);
    // Made after the glass, so every popup draws above it.
    _container = Engine::Ref<Engine::GameObject>(MakeLayer(ContainerName));
}

Engine::GameObject* PopupManager::Container() const {
    return _container.Get();
}

PopupView* PopupManager::Show(std::string_view typeName, bool isClosedOutside) {
    return ShowChecked(typeName, isClosedOutside, [](PopupView&) { return true; });
}

PopupView* PopupManager::ShowChecked(std::string_view typeName, bool isClosedOutside,
                                     const Accepts& accepts) {
    const size_t dot = typeName.rfind('.');
    const std::string name(dot == std::string_view::npos ? typeName : typeName.substr(dot + 1));
    if (!Engine::Templates::Has(name)) throw PopupNotFound(name + std::string(NotFoundSuffix));
    EnsureLayers();

    Engine::GameObject* root = Engine::Templates::Instantiate(name, _container.Get());
    PopupView* view = root ? root->GetComponent<PopupView>() : nullptr;
    if (!view || !accepts(*view)) {
        // Nothing of a wrong template is left behind, and the stack and glass are as they were.
        if (root) Engine::DestroyImmediate(root);
        throw std::bad_cast();
    }

    // A popup's request closes that popup: the top one through Close, one further down by itself.
    Engine::EventToken token = view->Closed.Add([this, popup = Engine::Ref<PopupView>(view)] {
        if (PopupView* asking = popup.Get()) Popup_Closed(*asking);
    });
    if (Engine::Image* glass = _glassImage.Get()) glass->SetEnabled(true);
    PopupViewData data(view, isClosedOutside, token);
    ShowTop(data);
    if (!_stack.empty())
        if (PopupView* below = _stack.back().View()) below->SetVisibility(false);
    _stack.push_back(std::move(data));
    Showed.Raise(view);
    return view;
}

void PopupManager::ShowTop(const PopupViewData& data) {
    if (PopupView* view = data.View()) view->SetVisibility(true);
    _glassClosing = data.IsClosedOutside();
}

void PopupManager::Close() {
    if (!_stack.empty()) {
        PopupViewData top = std::move(_stack.back());
        _stack.pop_back();
        if (PopupView* view = top.View()) {
            view->Closed.Remove(top.CloseToken());
            view->Destruct();
        }
    }
    if (_stack.empty()) {
        _glassClosing = false;
        if (Engine::Image* glass = _glassImage.Get()) glass->SetEnabled(false);
        return;
    }
    ShowTop(_stack.back());
}

void PopupManager::Popup_Closed(PopupView& popup) {
    if (!_stack.empty() && _stack.back().View() == &popup) {
        Close();
        return;
    }
    // Below the top it is hidden already: taking it out leaves the top, its visibility and the
    // glass's tap response as they were.
    for (auto it = _stack.begin(); it != _stack.end(); ++it) {
        if (it->View() != &popup) continue;
        const Engine::EventToken token = it->CloseToken();
        _stack.erase(it);
        popup.Closed.Remove(token);
        popup.Destruct();
        return;
    }
}

std::vector<IPopupView*> PopupManager::GetPopups() const {
    std::vector<IPopupView*> popups;
    popups.reserve(_stack.size());
    for (auto it = _stack.rbegin(); it != _stack.rend(); ++it)
        if (PopupView* view = it->View()) popups.push_back(view);
    return popups;
}

void PopupManager::Glass_Click() {
    // One tap asks the top popup alone; the stack's listener closes it and shows the next one,
    // whose own flag then decides about the next tap.
    if (_stack.empty() || !_glassClosing) return;
    if (PopupView* top = _stack.back().View()) top->OnClose();
}

} // namespace Vesk::UI
