#include "framework/ui/lists/TabView.h"

#include "engine/core/GameObject.h"

#include <stdexcept>

namespace Vesk::UI {

void TabView::SetContents(Engine::GameObject* contents) {
    _contents = Engine::Ref<Engine::GameObject>(contents);
}

ListView& TabView::RequireListView() const {
    ListView* listView = _listView.Get();
    if (!listView) throw std::logic_error("TabView has no list view.");
    return *listView;
}

void TabView::OnFirstFrame() {
    UIBaseBehaviour::OnFirstFrame();
    ListView& listView = RequireListView();
    _listenedView = &listView;
    _listToken =
        listView.SelectedIndexChanged.Add([this](Engine::Component*) { ListView_SelectedIndexChanged(); });
    for (const TabViewItem& item : _items)
        if (TabViewContent* content = item.Content()) content->Active(false);
    if (_selectedIndex >= 0) {
        listView.SetSelectedIndex(_selectedIndex);
        ShowContent(_selectedIndex);
    }
}

void TabView::OnTeardown() {
    UIBaseBehaviour::OnTeardown();
    // A header list kept elsewhere must not call into a destroyed tab view.
    if (ListView* listView = _listenedView.Get()) listView->SelectedIndexChanged.Remove(_listToken);
    _listenedView = nullptr;
}

void TabView::ListView_SelectedIndexChanged() {
    ListView* listView = _listView.Get();
    if (listView && listView->SelectedIndex() != _selectedIndex)
        OnSelectedIndexChanged(listView->SelectedIndex());
}

void TabView::SetSelectedIndex(int index) {
    if (index != _selectedIndex) OnSelectedIndexChanged(index);
}

void TabView::OnSelectedIndexChanged(int index) {
    _selectedIndex = index;
    RequireListView().SetSelectedIndex(index);
    SelectedIndexChanged.Raise(index);
    ShowContent(index);
}

void TabView::ShowContent(int index) {
    if (_selectedItem)
        if (TabViewContent* content = _selectedItem->Content()) content->Active(false);
    if (index < 0) {
        _selectedItem.reset();
    } else if (index < static_cast<int>(_items.size())) {
        _selectedItem = _items[static_cast<size_t>(index)];
        if (TabViewContent* content = _selectedItem->Content()) content->Active(true);
    }
}

void TabView::Add(const TabViewItem& item) {
    TabViewContent* content = item.Content();
    if (!item.HeaderItem() || !content)
        throw std::invalid_argument("TabView.Add needs a header and a content.");
    RequireListView().Add(item.HeaderItem());
    Engine::GameObject* contents = _contents.Get();
    content->GetTransform().SetParent(contents ? &contents->GetTransform() : nullptr, false);
    content->GetTransform().SetLocalScale(Engine::Vector3::One());
    content->Active(false);
    _items.push_back(item);
}

void TabView::Clear() {
    RequireListView().Clear();
    std::vector<TabViewItem> items;
    items.swap(_items);
    for (const TabViewItem& item : items)
        if (TabViewContent* content = item.Content()) Engine::DestroyImmediate(&content->GetGameObject());
    _selectedIndex = -1;
    _selectedItem.reset();
}

} // namespace Vesk::UI
