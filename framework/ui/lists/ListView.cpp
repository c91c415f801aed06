/*
 * Keeps an ordered list of items and turns clicks or index calls into a selection, its highlight
 * and a SelectedIndexChanged event. A click runs through OnItemClick, SetSelectedIndex and
 * OnSelectedIndexChanged to the single or the multiple handler. Both handlers update the shared
 * selection fields before raising the event, so listeners read the new state. Removing items or
 * clearing the list destroys their game objects, while SetItems only lets go of the old ones.
 */
#include "framework/ui/lists/ListView.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/widgets/Image.h"

#include <algorithm>
#include <stdexcept>

namespace Vesk::UI {

namespace {
// For index -2 the text reads "InvalidArgument=Value of '-2' is not valid for 'SelectedIndex'".
constexpr const char* InvalidArgumentText = "InvalidArgument=Value of '{0}' is not valid for '{1}'";
}

void ListView::OnCreated() {
    UIBaseBehaviour::OnCreated();
    _created = true;
    Initialize();
}

void ListView::Initialize() {
    _selectedIndices.clear();
    // Subscribes to the items that SetItems stored before creation.
    for (const auto& entry : _items)
        if (ListViewItem* item = entry.Get()) Listen(*item);
}

void ListView::OnTeardown() {
    UIBaseBehaviour::OnTeardown();
    StopListening();
}

void ListView::SetItems(const std::vector<ListViewItem*>& items) {
    // Before creation there is nothing to stop, and Initialize does the listening later;
    // subscribing here as well would deliver each click twice. Null entries stay in the list and
    // keep their index.
    if (_created) StopListening();
    _items.assign(items.begin(), items.end());
    if (_created)
        for (ListViewItem* item : items)
            if (item) Listen(*item);
}

void ListView::Listen(ListViewItem& item) {
    // The sender arrives as a plain component; if it is not a ListViewItem the cast gives null,
    // which OnItemClick ignores.
    Engine::EventToken token = item.Click.Add(
        [this](Engine::Component* sender) { OnItemClick(dynamic_cast<ListViewItem*>(sender)); });
    _clickTokens.emplace_back(Engine::Ref<ListViewItem>(&item), token);
}

void ListView::StopListening() {
    // Entries may outlive the list (kept elsewhere), so none may keep calling into it.
    for (auto& [item, token] : _clickTokens)
        if (ListViewItem* live = item.Get()) live->Click.Remove(token);
    _clickTokens.clear();
}

// Null means either an index outside the list or an entry whose item is gone, so callers must
// check the result.
ListViewItem* ListView::ItemAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_items.size())) return nullptr;
    return _items[static_cast<size_t>(index)].Get();
}

// Gives the first match, or -1. A null argument would match an entry whose item is gone, so Remove
// and OnItemClick turn null away first.
int ListView::IndexOf(const ListViewItem* item) const {
    for (size_t i = 0; i < _items.size(); ++i)
        if (_items[i].Get() == item) return static_cast<int>(i);
    return -1;
}

void ListView::Add(ListViewItem* item) {
    if (!item) throw std::invalid_argument("ListView.Add needs an item.");
    item->GetTransform().SetParent(&GetTransform(), true);
    // Set after the re-parenting, so the item ends at local scale one whatever scale it came with.
    item->GetTransform().SetLocalScale(Engine::Vector3::One());
    Listen(*item);
    ChangeSelectionItem(item, false);
    _items.emplace_back(item);
}

// The position must be valid; both Remove overloads check it. The entry leaves _items before the
// object is destroyed, so code run by the destruction no longer finds it in the list.
void ListView::DestroyItemAt(size_t position) {
    ListViewItem* item = _items[position].Get();
    _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(position));
    if (item) Engine::DestroyImmediate(&item->GetGameObject());
}

void ListView::Remove(ListViewItem* item) {
    if (!item) return;
    int index = IndexOf(item);
    if (index >= 0) DestroyItemAt(static_cast<size_t>(index));
}

void ListView::Remove(int index) {
    if (index >= 0 && index < static_cast<int>(_items.size())) DestroyItemAt(static_cast<size_t>(index));
}

void ListView::Clear() {
    std::vector<Engine::Ref<ListViewItem>> items;
    // The list is emptied before the first object is destroyed, so nothing run by the destruction
    // can reach a half-cleared list. No SelectedIndexChanged is raised here.
    items.swap(_items);
    for (const auto& entry : items)
        if (ListViewItem* item = entry.Get()) Engine::DestroyImmediate(&item->GetGameObject());
    _selectedItem = nullptr;
    _selectedIndex = -1;
}

void ListView::SetSelectedIndex(int index) {
    // Only values below -1 throw; an index past the end is ignored by both handlers.
    if (index < -1) throw std::out_of_range(Engine::Format(InvalidArgumentText, index, "SelectedIndex"));
    OnSelectedIndexChanged(index);
}

void ListView::OnSelectedIndexChanged(int index) {
    if (_multiSelect)
        MultipleSelectionChanged(index);
    else
        SingleSelectionChanged(index);
}

void ListView::SingleSelectionChanged(int index) {
    // Selecting the current index again changes nothing and raises nothing.
    if (index >= static_cast<int>(_items.size()) || index == _selectedIndex) return;
    _selectedIndex = index;
    // The old highlight is found through the item, not its index, so it is still the right one if
    // positions have shifted.
    ListViewItem* previous = _selectedItem.Get();
    if (previous) ChangeSelectionItem(previous, false);
    if (index >= 0) {
        ListViewItem* item = ItemAt(index);
        _selectedItem = item;
        ChangeSelectionItem(item, true);
        SelectedIndexChanged.Raise(this);
        return;
    }
    // Clearing a selection is quiet; only -1 with nothing selected before is reported.
    if (previous)
        _selectedItem = nullptr;
    else
        SelectedIndexChanged.Raise(this);
}

// Toggles one index, while -1 clears them all. With 1 and 3 selected, passing 3 leaves 1; passing
// 0 instead gives 0, 1 and 3, and _selectedIndex becomes 0.
void ListView::MultipleSelectionChanged(int index) {
    if (index >= static_cast<int>(_items.size())) return;
    if (index == -1) {
        _selectedIndex = -1;
        for (int selected : _selectedIndices)
            ChangeSelectionItem(ItemAt(selected), false);
        _selectedIndices.clear();
        SelectedIndexChanged.Raise(this);
        return;
    }
    auto listed = std::find(_selectedIndices.begin(), _selectedIndices.end(), index);
    if (listed != _selectedIndices.end()) {
        // Every highlight goes off while the toggled index is still in the list; the loop at the
        // end lights the remaining ones again.
        for (int selected : _selectedIndices)
            ChangeSelectionItem(ItemAt(selected), false);
        _selectedIndices.erase(listed);
    } else {
        _selectedIndices.push_back(index);
    }
    if (_selectedIndices.empty()) {
        _selectedItem = nullptr;
        _selectedIndex = -1;
    } else {
        // Sorting makes the selected item the one nearest the top of the list, not the one clicked
        // last.
        std::sort(_selectedIndices.begin(), _selectedIndices.end());
        _selectedIndex = _selectedIndices.front();
        _selectedItem = ItemAt(_selectedIndex);
    }
    for (int selected : _selectedIndices)
        ChangeSelectionItem(ItemAt(selected), true);
    SelectedIndexChanged.Raise(this);
}

void ListView::ChangeSelectionItem(ListViewItem* item, bool isSelected) {
    // Indices kept across removals may point past the list; there is nothing to show for them.
    if (!_selectable || !item) return;
    // With _selectable off this is not reached: the selection is still tracked and reported, but
    // items keep their look.
    if (Engine::Image* image = item->Image()) image->SetEnabled(isSelected);
    item->SetColor(isSelected ? _selectedColor : _defaultColor);
}

void ListView::OnItemClick(ListViewItem* item) {
    if (!item) return;
    // In single mode a click on the selected item does nothing; in multiple mode it goes on and
    // deselects the item.
    if (!_multiSelect && item == _selectedItem.Get()) return;
    SetSelectedIndex(IndexOf(item));
}

} // namespace Vesk::UI
