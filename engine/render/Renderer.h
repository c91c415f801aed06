#pragma once
// Base of everything the world's cameras draw. A renderer draws on its sorting layer, at its
// sorting order within the layer; the world renderer sorts all of them each frame (see
// WorldRenderer.h for the full rule, sorting groups included).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class RenderView;

// Everything a renderer's draw depends on besides its transform and the view, for the world
// pass's caches, which compare it whole from frame to frame. Textures are told apart by serial.
struct RenderKey {
    const void* Source = nullptr;
    uint64_t Serial = 0;
    int Ints[12] = {};
    float Floats[10] = {};
    bool operator==(const RenderKey&) const = default;
};

class Renderer : public Component {
public:
    int SortingLayerID() const { return _sortingLayerID; }
    void SetSortingLayerID(int id) { _sortingLayerID = id; }
    std::string SortingLayerName() const;
    // An unknown layer name is reported and leaves the renderer on Default.
    void SetSortingLayerName(std::string_view name);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // Draws through a view; toWorld is this object's local-to-world map, worked out once per frame
    // by the caller.
    virtual void Draw(const RenderView& view, const Affine2D& toWorld) = 0;
    // What it covers in world space (empty at its position when it draws nothing).
    virtual Bounds GetBounds() const = 0;
    // Fills key and returns true when the draw depends on nothing else; a renderer that cannot
    // tell (the default) is drawn afresh every frame and never kept in a cached layer.
    virtual bool GetRenderKey(RenderKey& key) const;

    // Every renderer that is enabled on an active object, in no particular order.
    static const std::vector<Renderer*>& ActiveRenderers();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _sortingLayerID = 0;
    int _sortingOrder = 0;
    size_t _slot = static_cast<size_t>(-1);
};

} // namespace Engine
