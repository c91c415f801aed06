/*
 * Draws one sprite, plain or sliced, and reports its world bounds and a key of the values the
 * picture depends on. The transform is not in the key, as Draw receives it from its caller. A new
 * property that changes the picture has to be added to both Draw and GetRenderKey.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderView.h"

#include <cmath>

namespace Engine {

Vector2 SpriteRenderer::Size() const {
    if (_drawMode == SpriteDrawMode::Sliced) return _size;
    return _sprite ? _sprite->Size() : Vector2{0, 0};
}

void SpriteRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    // DrawnColor dereferences _material unchecked, so null is swapped for the default material
    // here.
    _material = material ? std::move(material) : Material::Default();
    _ownMaterial = false;
}

Material& SpriteRenderer::GetMaterial() {
    if (!_ownMaterial) {
        // The copy is made once; later calls return the same one until SetSharedMaterial clears
        // the flag.
        _material = _material->Clone();
        _ownMaterial = true;
    }
    return *_material;
}

void SpriteRenderer::Draw(const RenderView& view, const Affine2D& toWorld) {
    if (!_sprite) return;
    Affine2D m = toWorld;
    // Flipping mirrors around the pivot, which is the local origin.
    if (_flipX) m.a = -m.a, m.b = -m.b;
    if (_flipY) m.c = -m.c, m.d = -m.d;
    if (_drawMode == SpriteDrawMode::Sliced)
        view.DrawSliced(*_sprite, _size, m, DrawnColor());
    else
        view.DrawSprite(*_sprite, m, DrawnColor());
}

bool SpriteRenderer::GetRenderKey(RenderKey& key) const {
    // Clearing first keeps values of an earlier use out of a reused key, also when there is no
    // sprite and the rest stays unwritten.
    key = {};
    key.Ints[0] = static_cast<int>(_drawMode);
    key.Ints[1] = _flipX;
    key.Ints[2] = _flipY;
    Color c = DrawnColor();
    key.Floats[0] = c.r, key.Floats[1] = c.g, key.Floats[2] = c.b, key.Floats[3] = c.a;
    key.Floats[4] = _size.x, key.Floats[5] = _size.y;
    if (!_sprite) return true;
    key.Source = _sprite.get();
    const auto& texture = _sprite->GetTexture();
    key.Serial = texture ? texture->Serial() : 0;
    key.Ints[3] = texture && texture->Smooth();
    SDL_Rect r = _sprite->Rect();
    key.Ints[4] = r.x, key.Ints[5] = r.y, key.Ints[6] = r.w, key.Ints[7] = r.h;
    // SetBorder can change a shared sprite while its pointer stays the same, so the values go into
    // the key beside the pointer.
    SpriteBorder b = _sprite->Border();
    key.Ints[8] = b.Left, key.Ints[9] = b.Bottom, key.Ints[10] = b.Right, key.Ints[11] = b.Top;
    key.Floats[6] = _sprite->Pivot().x, key.Floats[7] = _sprite->Pivot().y;
    key.Floats[8] = _sprite->PixelsPerUnit();
    return true;
}

Bounds SpriteRenderer::GetBounds() const {
    Affine2D m = GetTransform().LocalToWorld();
    if (!_sprite) return Bounds(m.Apply(Vector3::Zero()), Vector3::Zero());
    Vector2 size = Size();
    Vector2 pivot = _sprite->Pivot();
    // With pivot (0.5, 0.5) and size 2 x 1 the corners run from (-1, -0.5) to (1, 0.5).
    float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
    Vector3 first = m.Apply(Vector3(x0, y0));
    // The box starts at a corner, not at the origin, which may lie outside the sprite. All four
    // corners are added because under rotation any of them can be outermost.
    Bounds bounds(first, Vector3::Zero());
    bounds.Encapsulate(m.Apply(Vector3(x0 + size.x, y0)));
    bounds.Encapsulate(m.Apply(Vector3(x0, y0 + size.y)));
    bounds.Encapsulate(m.Apply(Vector3(x0 + size.x, y0 + size.y)));
    return bounds;
}

} // namespace Engine
