#pragma once
// A glow a timer's template may carry: its own sprite and its first child's start transparent
// and, when flashed, fade in and out three times before the glow goes.
#include "engine/core/TypeName.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "framework/BaseBehaviour.h"

namespace Vesk::Quillo {

class TimerTutorialGlow : public BaseBehaviour {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.TimerTutorialGlow")

    static constexpr float FlashSeconds = 0.6f;
    static constexpr int FlashLoops = 6;

    void Flash();
    bool IsFlashing() const { return _parentTweener.IsActive() || _timerTweener.IsActive(); }

protected:
    void OnCreated() override;
    void OnTeardown() override;

private:
    void KillTweens();

    Engine::Material* _parentMaterial = nullptr;
    Engine::Material* _timerMaterial = nullptr;
    Engine::Tween _parentTweener;
    Engine::Tween _timerTweener;
};

} // namespace Vesk::Quillo
