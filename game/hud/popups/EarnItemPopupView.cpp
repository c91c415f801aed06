/*
 * Drives the star burst and the Earn sound: the first frame starts an endless pulse, later updates
 * set the angle from the clock, and teardown ends the pulse.
 */
#include "game/hud/popups/EarnItemPopupView.h"

#include "engine/core/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/IAudioService.h"
#include "framework/media/AudioType.h"

namespace Vesk::Quillo {

void EarnItemPopupView::OnFirstFrame() {
    ClosedPopupView::OnFirstFrame();
    if (Engine::GameObject* burst = _starBurst.Get()) {
        // The tween is given no start value, so it begins from this scale; 0.7 to 1 and back takes
        // 3 s.
        burst->GetTransform().SetLocalScale(
            Engine::Vector3(BurstStartScale, BurstStartScale, BurstStartScale));
        _tweener = Engine::Tween::Scale(burst, 1.f, BurstPulseSeconds).SetLoops(-1, Engine::LoopType::Yoyo);
    }
    AudioService().Play(Engine::ToUnderlying(AudioType::Earn));
}

void EarnItemPopupView::OnFrame() {
    ClosedPopupView::OnFrame();
    // The angle is computed from the clock, not added up: at 18 s it is -90.
    if (Engine::GameObject* burst = _starBurst.Get())
        burst->GetTransform().SetLocalRotationZ(BurstDegreesPerSecond * Engine::Time::GameTime());
}

void EarnItemPopupView::OnTeardown() {
    // With loops set to -1 the tween never finishes by itself, so it is killed here.
    _tweener.Kill(false);
    _tweener = Engine::Tween();
    ClosedPopupView::OnTeardown();
}

} // namespace Vesk::Quillo
