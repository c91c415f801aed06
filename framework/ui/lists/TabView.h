#pragma once
// Tabs: a ListView of headers and one page per header, of which only the selected tab's page is
// active. Selecting goes either way: a click on a header selects its tab, and SelectedIndex
// selects the header. On its first frame every page is switched off and the tab chosen so far,
// if any, is shown.
//
// An index past the last tab keeps the previous tab as SelectedItem with its page hidden.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/ui/lists/ListView.h"
#include "framework/ui/lists/TabViewItem.h"
#include "framework/ui/widgets/UIBaseBehaviour.h"

#include <optional>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Vesk::UI {

class TabView : public UIBaseBehaviour {
public:
    // The new index.
    Engine::Event<int> SelectedIndexChanged;

    int SelectedIndex() const { return _selectedIndex; }
    // A different index selects that header and switches the shown page.
    void SetSelectedIndex(int index);
    const TabViewItem* SelectedItem() const { return _selectedItem ? &*_selectedItem : nullptr; }

    // The header joins the list, the page goes under the contents object, switched off.
    virtual void Add(const TabViewItem& item);
    // Destroys every header and page.
    void Clear();
    const std::vector<TabViewItem>& Items() const { return _items; }
    std::vector<TabViewItem> GetItems() const { return _items; }

    // Scene wiring: where pages are placed, the header list and the tabs it starts with.
    void SetContents(Engine::GameObject* contents);
    void SetListView(ListView* listView) { _listView = listView; }
    ListView* GetListView() const { return _listView.Get(); }
    void SetItems(std::vector<TabViewItem> items) { _items = std::move(items); }

protected:
    void OnFirstFrame() override;
    void OnTeardown() override;

    virtual void OnSelectedIndexChanged(int index);

private:
    ListView& RequireListView() const;
    void ShowContent(int index);
    void ListView_SelectedIndexChanged();

    Engine::Ref<Engine::GameObject> _contents;
    Engine::Ref<ListView> _listView;
    std::vector<TabViewItem> _items;
    int _selectedIndex = -1;
    std::optional<TabViewItem> _selectedItem;

    Engine::Ref<ListView> _listenedView;
    Engine::EventToken _listToken = 0;
};

} // namespace Vesk::UI
