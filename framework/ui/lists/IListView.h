#pragma once
// A selectable list, in two halves: IListView<> works by position and reports selection
// changes (the list as sender); IListView<TItem> adds and removes typed items and reads the
// selected one.
#include "engine/core/Event.h"

namespace Engine {
class Component;
}

namespace Vesk::UI {

template <class TItem = void> class IListView {
public:
    virtual ~IListView() = default;

    virtual TItem* SelectedItem() const = 0;
    virtual void Add(TItem* item) = 0;
    virtual void Remove(TItem* item) = 0;
};

template <> class IListView<void> {
public:
    virtual ~IListView() = default;

    Engine::Event<Engine::Component*> SelectedIndexChanged;

    // -1 for none.
    virtual int SelectedIndex() const = 0;
    virtual void SetSelectedIndex(int index) = 0;
    virtual void Remove(int index) = 0;
    virtual void Clear() = 0;
};

} // namespace Vesk::UI
