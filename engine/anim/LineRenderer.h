#pragma once
// A line through two or more points, drawn as a strip of the given width (world units) with
// mitred corners. Width and colour run from the start values at the first point to the end values
// at the last. Points are world positions unless UseWorldSpace is off, when they are local to the
// object and move with it. An optional sprite is stretched along the line.
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <vector>

namespace Engine {

class LineRenderer : public Renderer {
public:
    size_t PositionCount() const { return _positions.size(); }
    void SetPositionCount(size_t count) { _positions.resize(count); }
    // An index past the end is ignored (reads as the origin).
    Vector3 GetPosition(size_t index) const;
    void SetPosition(size_t index, Vector3 position);
    const std::vector<Vector3>& Positions() const { return _positions; }
    void SetPositions(std::vector<Vector3> positions) { _positions = std::move(positions); }

    float StartWidth() const { return _startWidth; }
    float EndWidth() const { return _endWidth; }
    void SetWidth(float width) { _startWidth = _endWidth = width; }
    void SetWidth(float start, float end) { _startWidth = start, _endWidth = end; }
    Color StartColor() const { return _startColor; }
    Color EndColor() const { return _endColor; }
    void SetColor(Color color) { _startColor = _endColor = color; }
    void SetColor(Color start, Color end) { _startColor = start, _endColor = end; }
    bool UseWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool world) { _useWorldSpace = world; }
    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }

    void Draw(const RenderView& view, const Affine2D& toWorld) override;
    Bounds GetBounds() const override;

private:
    std::vector<Vector2> WorldPoints(const Affine2D& toWorld) const;

    std::vector<Vector3> _positions{{0, 0, 0}, {0, 0, 0}};
    float _startWidth = 0.1f;
    float _endWidth = 0.1f;
    Color _startColor = Color::White();
    Color _endColor = Color::White();
    bool _useWorldSpace = true;
    std::shared_ptr<Sprite> _sprite;
};

} // namespace Engine
