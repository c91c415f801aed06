/*
 * Keeps the list of enabled renderers and resolves sorting layer names to ids. Each renderer
 * remembers its slot in the list, so leaving takes the same time however many are enabled.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SortingLayer.h"

namespace Engine {

namespace {

// Renderers join on enable and leave on disable, so a frame never scans components that draw nothing.
std::vector<Renderer*>& Active() {
    static std::vector<Renderer*> active;
    return active;
}

} // namespace

std::string Renderer::SortingLayerName() const {
    return SortingLayer::IDToName(_sortingLayerID);
}

void Renderer::SetSortingLayerName(std::string_view name) {
    int id = SortingLayer::NameToID(name);
    if (id < 0) {
        Log::Warning("Sorting layer '" + std::string(name) + "' does not exist; " + GetGameObject().Name() +
                     " draws on " + std::string(SortingLayer::DefaultName) + ".");
        id = SortingLayer::DefaultID;
    }
    _sortingLayerID = id;
}

bool Renderer::GetRenderKey(RenderKey&) const {
    return false;
}

const std::vector<Renderer*>& Renderer::ActiveRenderers() {
    return Active();
}

void Renderer::OnEnable() {
    auto& active = Active();
    _slot = active.size();
    active.push_back(this);
}

void Renderer::OnDisable() {
    auto& active = Active();
    // A renderer that is not in the list has slot -1 and fails this test, so disabling it again
    // changes nothing.
    if (_slot < active.size() && active[_slot] == this) {
        // The last entry fills the gap: disabling A in A, B, C leaves C, B, and C's slot becomes
        // 0.
        active[_slot] = active.back();
        active[_slot]->_slot = _slot;
        active.pop_back();
    }
    _slot = static_cast<size_t>(-1);
}

} // namespace Engine
