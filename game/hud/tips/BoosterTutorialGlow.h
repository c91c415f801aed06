#pragma once
// The glow a booster tip lays over the booster's button: it fades down and back three times and
// then goes by itself, unless the button's press takes it away earlier.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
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

protected:
    void OnCreated() override;

private:
    Engine::Ref<Engine::SpriteRenderer> _renderer;
    Engine::Tween _tweener;
    Engine::Color _color = Engine::Color::White();
};

} // namespace Vesk::Quillo
