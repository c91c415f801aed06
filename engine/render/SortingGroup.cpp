/*
 * Stores a group's layer as an id while callers may use names, and keeps one program-wide tally of
 * groups, raised and lowered by the enable and disable callbacks.
 */
#include "engine/render/SortingGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SortingLayer.h"

namespace Engine {

namespace {
int& Count() {
    static int count = 0;
    return count;
}
} // namespace

std::string SortingGroup::SortingLayerName() const {
    return SortingLayer::IDToName(_sortingLayerID);
}

void SortingGroup::SetSortingLayerName(std::string_view name) {
    int id = SortingLayer::NameToID(name);
    if (id < 0) {
        Log::Warning("Sorting layer '" + std::string(name) + "' does not exist; " + GetGameObject().Name() +
                     " sorts on " + std::string(SortingLayer::DefaultName) + ".");
        id = SortingLayer::DefaultID;
    }
    _sortingLayerID = id;
}

int SortingGroup::ActiveCount() {
    return Count();
}
void SortingGroup::OnEnable() {
    ++Count();
}
// Each call has to pair with one earlier OnEnable, or ActiveCount drifts from the number of
// enabled groups.
void SortingGroup::OnDisable() {
    --Count();
}

} // namespace Engine
