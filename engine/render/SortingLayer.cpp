/*
 * Keeps the layer names in one list, built on first use, where a name's index serves as both its
 * id and its drawing position.
 */
#include "engine/render/SortingLayer.h"

#include "engine/core/World.h"

namespace Engine {

namespace {

// Ids are positions in this list; layers are only ever appended, so ids and values coincide.
struct Layers {
    std::vector<std::string> names{std::string(SortingLayer::DefaultName)};
    Layers() {
        // A reset cuts the list back to the default layer, so other layers have to be added again
        // and ids handed out before may then mean another layer.
        World::AddResetHook([this] { names.resize(1); });
    }
};

Layers& L() {
    static Layers layers;
    return layers;
}

} // namespace

int SortingLayer::Add(std::string_view name) {
    // With only Default present, adding "Board" returns 1; adding it again returns 1 and the list
    // does not grow.
    if (int id = NameToID(name); id >= 0) return id;
    L().names.emplace_back(name);
    return static_cast<int>(L().names.size()) - 1;
}

int SortingLayer::NameToID(std::string_view name) {
    auto& names = L().names;
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

std::string SortingLayer::IDToName(int id) {
    auto& names = L().names;
    return id >= 0 && id < static_cast<int>(names.size()) ? names[id] : std::string();
}

int SortingLayer::GetLayerValueFromID(int id) {
    return id >= 0 && id < static_cast<int>(L().names.size()) ? id : DefaultID;
}

std::vector<std::string> SortingLayer::Names() {
    return L().names;
}

} // namespace Engine
