#pragma once
// Makes an object and everything below it sort as one unit, by the group's own layer and order:
// a piece of a tile can never end up between the pieces of another tile. Inside the group its
// renderers (and nested groups) sort among themselves by the usual rule.
#include "engine/core/Component.h"

#include <string>
#include <string_view>

namespace Engine {

class SortingGroup : public Component {
public:
    int SortingLayerID() const { return _sortingLayerID; }
    void SetSortingLayerID(int id) { _sortingLayerID = id; }
    std::string SortingLayerName() const;
    void SetSortingLayerName(std::string_view name);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // How many groups are enabled on active objects; the sorter skips the parent walk when none is.
    static int ActiveCount();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _sortingLayerID = 0;
    int _sortingOrder = 0;
};

} // namespace Engine
