#pragma once
// One tab: its header entry in the TabView's list and the page it shows, paired for good.
#include "engine/core/Ref.h"
#include "framework/ui/lists/ListViewItem.h"
#include "framework/ui/lists/TabViewContent.h"

namespace Vesk::UI {

class TabViewItem {
public:
    TabViewItem(ListViewItem* headerItem, TabViewContent* content)
        : _headerItem(headerItem), _content(content) {}

    ListViewItem* HeaderItem() const { return _headerItem.Get(); }
    TabViewContent* Content() const { return _content.Get(); }

    bool operator==(const TabViewItem& other) const {
        return _headerItem == other._headerItem && _content == other._content;
    }

private:
    Engine::Ref<ListViewItem> _headerItem;
    Engine::Ref<TabViewContent> _content;
};

} // namespace Vesk::UI
