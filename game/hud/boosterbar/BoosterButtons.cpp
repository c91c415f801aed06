/*
 * Keeps a list of held button classes, which decides whether a button is accepted and its presses
 * forwarded, beside the object tree, which is searched when a button is asked for. Buttons enter
 * the list at creation or through Add, both by way of Hold. Clear empties the list at once while
 * destroyed objects can still be in the tree, so the searches skip those.
 */
#include "game/hud/boosterbar/BoosterButtons.h"

#include "engine/core/GameObject.h"
#include "game/play/boosters/BoosterClassAttributes.h"

#include <algorithm>
#include <typeinfo>

namespace Vesk::Quillo {

namespace {

// Buttons cleared this frame stay in the tree until the frame ends; they no longer count.
bool IsGoing(const Engine::GameObject* object, const Engine::GameObject* bar) {
    // The ancestors are checked too: a button under a panel being destroyed is going even if its
    // own object isn't marked.
    for (; object && object != bar; object = object->Parent())
        if (object->IsDestroyPending()) return true;
    return false;
}

} // namespace

void BoosterButtons::OnCreated() {
    UI::UIBaseBehaviour::OnCreated();
    _buttons.clear();
    Engine::GameObject& bar = GetGameObject();
    for (size_t i = 0; i < bar.ChildCount(); ++i) {
        Engine::GameObject* child = bar.Child(i);
        for (const auto& component : child->Components()) {
            auto* button = dynamic_cast<IBoosterButton*>(component.get());
            if (!button || component->IsDestroyed()) continue;
            const std::type_index buttonClass = typeid(*button);
            // A second button of a held class stays in the row, but its presses are not forwarded.
            if (!Contains(buttonClass)) Hold(*button, buttonClass);
            break;
        }
    }
}

void BoosterButtons::Add(BoosterButton<>* button) {
    if (!button) return;
    const std::type_index buttonClass = typeid(*button);
    if (Contains(buttonClass)) return;
    Engine::Transform& transform = button->GetTransform();
    transform.SetParent(&GetTransform(), false);
    transform.SetLocalScale(Engine::Vector3(1, 1, 1));
    // Adding A and then B gives the row B, A.
    transform.SetAsFirstSibling();
    transform.SetLocalPosition(Engine::Vector3(0, 0, 0));
    Hold(*button, buttonClass);
}

void BoosterButtons::Hold(IBoosterButton& button, std::type_index buttonClass) {
    _buttons.push_back(buttonClass);
    button.Click().Add([this](IBoosterButton* pressed) { Click.Raise(pressed); });
}

bool BoosterButtons::Contains(std::type_index buttonClass) const {
    return std::find(_buttons.begin(), _buttons.end(), buttonClass) != _buttons.end();
}

BoosterButton<>* BoosterButtons::GetButton(std::type_index buttonClass) const {
    for (BoosterButton<>* button : GetComponentsInChildren<BoosterButton<>>())
        if (!IsGoing(&button->GetGameObject(), &GetGameObject()) &&
            std::type_index(typeid(*button)) == buttonClass)
            return button;
    return nullptr;
}

BoosterButton<>* BoosterButtons::GetButton(std::string_view buttonClassName) const {
    for (BoosterButton<>* button : GetComponentsInChildren<BoosterButton<>>()) {
        if (IsGoing(&button->GetGameObject(), &GetGameObject())) continue;
        // The name is matched through the booster class's attribute, so a button whose booster has
        // none is never found by name.
        const auto* attribute = GetBoosterAttribute<BoosterButtonAttribute>(button->GetBoosterType());
        if (attribute && attribute->Type == buttonClassName) return button;
    }
    return nullptr;
}

void BoosterButtons::Clear() {
    _buttons.clear();
    Engine::GameObject& bar = GetGameObject();
    // Counting down keeps the indexes still to visit valid even if a child leaves the row at once;
    // with 3 children it visits 2, 1, 0.
    for (size_t i = bar.ChildCount(); i-- > 0;)
        Engine::Destroy(bar.Child(i));
}

} // namespace Vesk::Quillo
