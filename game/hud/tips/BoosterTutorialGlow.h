#pragma once
// The glow a booster tip lays over the booster's button: it fades down and back three times and
// then goes by itself, unless the button's press takes it away earlier. It draws with a sprite
// renderer in the world or, as its template has it, with a UI image on the button's canvas, where
// it stays visible over the play screen's fog.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/core/Graphic.h"
#include "framework/BaseBehaviour.h"

namespace Vesk::Quillo {

class BoosterTutorialGlow : public BaseBehaviour {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.BoosterTutorialGlow")

    static constexpr float FlashAlpha = 0.2f;
    static constexpr float FlashSeconds = 0.6f;
    static constexpr int FlashLoops = 6;

    void Flash();
    void Destruct() override;

    bool IsFlashing() const { return _tweener.IsActive(); }
    // The colour drawn now.
    Engine::Color CurrentColor() const { return Color(); }

protected:
    void OnCreated() override;

private:
    Engine::Color Color() const;

    Engine::Ref<Engine::SpriteRenderer> _renderer;
    Engine::Ref<Engine::Graphic> _graphic;
    Engine::Tween _tweener;
    Engine::Color _color = Engine::Color::White();
};

} // namespace Vesk::Quillo
