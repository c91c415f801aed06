#pragma once
// A rectangle in its object's local space that the pointer can press. Size and offset are local
// units, so the box turns and scales with its object. Added to an object that already draws a
// sprite, it takes the sprite's size unless a size is set first.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class BoxCollider2D : public Component {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vector2 size, Vector2 offset = {0, 0})
        : _size(size), _offset(offset), _sized(true) {}

    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size, _sized = true; }
    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset) { _offset = offset; }
    // Takes the size and centre of the object's sprite, when it has one.
    void FitToSprite();

    bool OverlapPoint(Vector2 world) const;
    // The world-space box around it.
    Bounds GetBounds() const;

protected:
    void Awake() override;

private:
    Vector2 _size{1, 1};
    Vector2 _offset{0, 0};
    bool _sized = false;
};

} // namespace Engine
