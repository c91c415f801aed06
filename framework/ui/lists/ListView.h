#pragma once
// A list of ListViewItems of which one (or, with MultiSelect, several) is selected by a click or
// by SelectedIndex. Selected entries show their selected picture and SelectedColor, the others
// DefaultColor; with Selectable off the looks stay as they are.
//
// Single selection: a click on the selected entry does nothing. Setting -1 while an entry is
// selected clears SelectedItem quietly; SelectedIndexChanged is raised otherwise.
// Multiple selection: a click toggles the entry; SelectedIndex and SelectedItem are the lowest
// selected one, SelectedIndices all of them in ascending order.
//
// Removing entries destroys their objects at once and leaves the selection as it was.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/ui/lists/IListView.h"
#include "framework/ui/lists/ListViewItem.h"
#include "framework/ui/widgets/UIBaseBehaviour.h"

#include <utility>
#include <vector>

namespace Vesk::UI {

class ListView : public UIBaseBehaviour, public IListView<ListViewItem>, public IListView<> {
public:
    ListViewItem* SelectedItem() const override { return _selectedItem.Get(); }
    // Parents the item to the list (keeping its place on screen), unselected, at the end.
    void Add(ListViewItem* item) override;
    void Remove(ListViewItem* item) override;

    int SelectedIndex() const override { return _selectedIndex; }
    // Below -1 throws std::out_of_range.
    void SetSelectedIndex(int index) override;
    void Remove(int index) override;
    // Destroys every entry; SelectedItem none and SelectedIndex -1 (SelectedIndices stay).
    void Clear() override;

    Engine::Color SelectedColor() const { return _selectedColor; }
    void SetSelectedColor(Engine::Color color) { _selectedColor = color; }
    Engine::Color DefaultColor() const { return _defaultColor; }
    void SetDefaultColor(Engine::Color color) { _defaultColor = color; }
    bool MultiSelect() const { return _multiSelect; }
    void SetMultiSelect(bool multiSelect) { _multiSelect = multiSelect; }
    bool Selectable() const { return _selectable; }
    void SetSelectable(bool selectable) { _selectable = selectable; }
    const std::vector<Engine::Ref<ListViewItem>>& Items() const { return _items; }
    const std::vector<int>& SelectedIndices() const { return _selectedIndices; }
    void SetSelectedIndices(std::vector<int> indices) { _selectedIndices = std::move(indices); }

    // Scene wiring: the entries the list starts with, listened to from its creation on.
    void SetItems(const std::vector<ListViewItem*>& items);

protected:
    void OnCreated() override;
    void OnTeardown() override;

    virtual void Initialize();
    virtual void OnSelectedIndexChanged(int index);
    virtual void ChangeSelectionItem(ListViewItem* item, bool isSelected);
    virtual void OnItemClick(ListViewItem* item);

private:
    void Listen(ListViewItem& item);
    void StopListening();
    ListViewItem* ItemAt(int index) const;
    int IndexOf(const ListViewItem* item) const;
    void DestroyItemAt(size_t position);
    void SingleSelectionChanged(int index);
    void MultipleSelectionChanged(int index);

    Engine::Color _selectedColor = Engine::Color::White();
    Engine::Color _defaultColor = Engine::Color::White();
    bool _multiSelect = false;
    std::vector<Engine::Ref<ListViewItem>> _items;
    Engine::Ref<ListViewItem> _selectedItem;
    int _selectedIndex = -1;
    std::vector<int> _selectedIndices;
    bool _selectable = true;

    bool _created = false;
    std::vector<std::pair<Engine::Ref<ListViewItem>, Engine::EventToken>> _clickTokens;
};

} // namespace Vesk::UI
