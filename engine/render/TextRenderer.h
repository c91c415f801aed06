#pragma once
// Text in the world, drawn like a sprite (sorted, rotated, scaled, tinted). FontSize is the em in
// world units; the glyphs are rasterized at the size the camera shows them, so they stay crisp.
#include "engine/render/Renderer.h"
#include "engine/render/TextRasterizer.h"

#include <memory>
#include <string>

namespace Engine {

// Which point of the text block sits at the object's position.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class TextRenderer : public Renderer {
public:
    TextRenderer() = default;
    explicit TextRenderer(std::string text) : _text(std::move(text)) {}

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    const std::string& FontFamily() const { return _style.Family; }
    void SetFontFamily(std::string family) { _style.Family = std::move(family); }
    bool Bold() const { return _style.Bold; }
    void SetBold(bool bold) { _style.Bold = bold; }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float worldUnits) { _fontSize = worldUnits; }
    TextAnchor Anchor() const { return _anchor; }
    void SetAnchor(TextAnchor anchor) { _anchor = anchor; }
    TextAlignment Alignment() const { return _style.Alignment; }
    void SetAlignment(TextAlignment alignment) { _style.Alignment = alignment; }
    float LineSpacing() const { return _style.LineSpacing; }
    void SetLineSpacing(float spacing) { _style.LineSpacing = spacing; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    // Width and height of the block in local units.
    Vector2 LocalSize() const;

    void Draw(const RenderView& view, const Affine2D& toWorld) override;
    Bounds GetBounds() const override;

private:
    Rect LocalRect(Vector2 size) const;

    std::string _text;
    TextStyle _style;
    float _fontSize = 1.f;
    TextAnchor _anchor = TextAnchor::MiddleCenter;
    Color _color = Color::White();
    std::shared_ptr<Texture> _drawn; // keeps the current picture out of the cache's eviction
};

} // namespace Engine
