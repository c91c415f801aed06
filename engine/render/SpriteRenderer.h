#pragma once
// Draws a sprite at its object's transform, tinted by its colour times its material's colour.
// Simple mode draws the sprite at its own size; Sliced mode stretches it to Size keeping its
// borders (panels, bars).
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace Engine {

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::shared_ptr<Sprite> sprite) : _sprite(std::move(sprite)) {}

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    SpriteDrawMode DrawMode() const { return _drawMode; }
    void SetDrawMode(SpriteDrawMode mode) { _drawMode = mode; }
    // Local size drawn: the sprite's own size in Simple mode, the set size in Sliced mode.
    Vector2 Size() const;
    void SetSize(Vector2 size) { _size = size; }

    // The material shared with other renderers (the default one unless set).
    const std::shared_ptr<Material>& SharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material: on first use a copy of the shared one replaces it, so
    // changing it recolours only this renderer.
    Material& GetMaterial();

    // Colour as drawn: the renderer's times the material's.
    Color DrawnColor() const { return _color * _material->GetColor(); }

    void Draw(const RenderView& view, const Affine2D& toWorld) override;
    Bounds GetBounds() const override;
    bool GetRenderKey(RenderKey& key) const override;

private:
    std::shared_ptr<Sprite> _sprite;
    std::shared_ptr<Material> _material = Material::Default();
    bool _ownMaterial = false;
    Color _color = Color::White();
    bool _flipX = false, _flipY = false;
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    Vector2 _size{1, 1};
};

} // namespace Engine
