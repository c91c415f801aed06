#pragma once
// List entries for the widget tests: an object with a button, a label and a selected picture,
// built inactive so that the scene wiring is in place before the entry wakes.
#include "engine/core/GameObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "framework/ui/lists/ListViewItem.h"

#include <string>

namespace Testing {

struct ListItemParts {
    bool Label = true;
    bool SelectedImage = true;
};

inline Vesk::UI::ListViewItem* MakeListItem(Engine::GameObject* parent, const std::string& name,
                                            ListItemParts parts = {}) {
    auto* rect = Engine::RectTransform::Create(name, parent);
    Engine::GameObject& object = rect->GetGameObject();
    object.SetActive(false);
    object.AddComponent<Engine::Image>();
    object.AddComponent<Engine::Button>();
    auto* item = object.AddComponent<Vesk::UI::ListViewItem>();
    if (parts.Label) {
        auto* label = Engine::RectTransform::Create("Label", &object);
        item->SetTextField(label->GetGameObject().AddComponent<Engine::Text>(name));
    }
    if (parts.SelectedImage) {
        auto* mark = Engine::RectTransform::Create("Selected", &object);
        item->SetSelectedImage(mark->GetGameObject().AddComponent<Engine::Image>());
    }
    object.SetActive(true);
    return item;
}

} // namespace Testing
