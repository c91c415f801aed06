#pragma once
// Draws the mesh of the object's MeshFilter, placed by the object's transform, in the renderer's
// colour times its material's colour (times each vertex's colour), textured with a sprite when
// one is set (texture coordinates 0..1 span the sprite). A mesh with bad indices is reported
// once and not drawn.
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace Engine {

class MeshRenderer : public Renderer {
public:
    const std::shared_ptr<Material>& SharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material (a copy of the shared one made on first use).
    Material& GetMaterial();
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }

    void Draw(const RenderView& view, const Affine2D& toWorld) override;
    Bounds GetBounds() const override;

private:
    std::shared_ptr<Material> _material = Material::Default();
    bool _ownMaterial = false;
    Color _color = Color::White();
    std::shared_ptr<Sprite> _sprite;
    const void* _reportedMesh = nullptr; // the broken mesh already reported
};

} // namespace Engine
