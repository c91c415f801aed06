// Tweens of what draws: thin wrappers over the getter and setter tweens.
#include "engine/tween/Tween.h"

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTween.h"

namespace Engine {

using Detail::ComponentTween;

// Changes the renderer's own colour and leaves its material alone.
Tween Tween::SpriteColor(SpriteRenderer* renderer, Color color, float duration) {
    return ComponentTween<Color>(
        renderer, color, duration, [](SpriteRenderer& r) { return r.GetColor(); },
        [](SpriteRenderer& r, Color c) { r.SetColor(c); });
}

// The material is looked up on each read and write, so if the renderer is given another one
// midway, the tween goes on with the new one.
Tween Tween::MaterialColor(SpriteRenderer* renderer, Color color, float duration) {
    return ComponentTween<Color>(
        renderer, color, duration, [](SpriteRenderer& r) { return r.GetMaterial().GetColor(); },
        [](SpriteRenderer& r, Color c) { r.GetMaterial().SetColor(c); });
}

// The weak pointer keeps the tween from prolonging the material's life. If the material is gone or
// was null, reads give white and writes do nothing.
Tween Tween::MaterialColor(const std::shared_ptr<Material>& material, Color color, float duration) {
    std::weak_ptr<Material> weak = material;
    return To<Color>(
        [weak] {
            auto m = weak.lock();
            return m ? m->GetColor() : Color::White();
        },
        [weak](Color c) {
            if (auto m = weak.lock()) m->SetColor(c);
        },
        color, duration);
}

} // namespace Engine
