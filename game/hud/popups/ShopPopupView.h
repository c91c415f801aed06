#pragma once
// The shop. Its sections and products come with the shop itself; until then it is a titled,
// closable panel that keeps the list of section classes it is given (Initialize) and shows no
// section, since no section has a template yet.
#include "engine/core/TypeName.h"
#include "game/hud/popups/ClosedPopupView.h"

#include <typeindex>
#include <utility>
#include <vector>

namespace Vesk::Quillo {

class ShopPopupView : public ClosedPopupView {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.ShopPopupView")

    explicit ShopPopupView(Engine::Button* closeButton = nullptr) : ClosedPopupView(closeButton) {}

    // The section classes to show, in the order offered; then rebuilds the sections.
    void Initialize(std::vector<std::type_index> types) {
        _types = std::move(types);
        Refresh();
    }
    const std::vector<std::type_index>& Types() const { return _types; }
    // Rebuilds the sections from Types: one for each class that has a template (none yet).
    void Refresh() { _items.clear(); }
    // The classes of the sections shown, in the order added.
    const std::vector<std::type_index>& Items() const { return _items; }
    // Opens or closes the section of that class and scrolls to it; nothing without one.
    void ShowItem(std::type_index, bool) {}

private:
    std::vector<std::type_index> _types;
    std::vector<std::type_index> _items;
};

} // namespace Vesk::Quillo
