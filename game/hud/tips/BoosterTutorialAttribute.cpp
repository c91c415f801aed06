#include "game/hud/tips/BoosterTutorialAttribute.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/ui/core/RectTransform.h"
#include "framework/timers/TimerManager.h"
#include "game/hud/boosterbar/BoosterButton.h"
#include "game/hud/tips/BoosterTutorialGlow.h"
#include "game/hud/tips/BoosterTutorialOverlay.h"
#include "game/hud/tips/TipTargetWatch.h"
#include "game/play/controller/GameManager.h"

#include <cmath>
#include <string>

namespace Vesk::Quillo {

BoosterTutorialAttribute::~BoosterTutorialAttribute() {
    if (TipTargetWatch* watch = _watch.Get()) watch->Gone.Remove(_goneToken);
}

void BoosterTutorialAttribute::OnExecute(const TipTarget&) {
    BoosterButton<void>* button = _findButton ? _findButton() : nullptr;
    if (!button) {
        OnExecuted(false);
        return;
    }
    _button = button;
    Engine::Transform& top = GetParent(button->GetTransform());
    const Engine::Vector3 position = button->GetTransform().Position();
    CreateTutorialOverlay<BoosterTutorialOverlay>(top.Owner().GetComponent<Engine::Canvas>(), position,
                                                  LocalizedText());
    TimerManager::SetPaused(true);
    button->SetSortingOrder(TipOrder);
    _clickToken = button->Click().Add([this](IBoosterButton*) { Button_Click(); });
    auto* watch = button->GetGameObject().AddComponent<TipTargetWatch>();
    _watch = watch;
    _goneToken = watch->Gone.Add([this] { Button_Gone(); });

    // The glow stands on the button's canvas (over the play screen's fog), so its size is the
    // button's height measured in that canvas's space.
    Engine::GameObject* canvasRoot = &top.Owner();
    if (auto* glow =
            Engine::Templates::Instantiate<BoosterTutorialGlow>(std::string(GlowTemplate), canvasRoot)) {
        float height = 1;
        if (auto* rect = button->GetComponent<Engine::RectTransform>()) {
            const auto corners = rect->GetWorldCorners();
            const float unit = std::fabs(canvasRoot->GetTransform().LossyScale().y);
            height = std::fabs(corners[0].y - corners[1].y) / (unit > 0 ? unit : 1.f);
        }
        glow->GetTransform().SetLocalScale(Engine::Vector3(height, height, 1));
        glow->GetTransform().SetPosition(position);
        glow->Flash();
        _glow = glow;
    }
}

void BoosterTutorialAttribute::Button_Click() {
    if (BoosterButton<void>* button = _button.Get()) button->SetOverrideSorting(false);
    ReleaseOverlay();
    Release();
    OnExecuted(true);
}

void BoosterTutorialAttribute::Button_Gone() {
    // The bar was cleared before the press: nothing is left to press, so the tip ends unshown
    // and comes again with the next level's button.
    ReleaseOverlay();
    Release();
    OnExecuted(false);
}

void BoosterTutorialAttribute::Release() {
    if (BoosterTutorialGlow* glow = _glow.Get()) glow->Destruct();
    _glow = nullptr;
    if (BoosterButton<void>* button = _button.Get()) button->Click().Remove(_clickToken);
    _button = nullptr;
    _clickToken = 0;
    if (TipTargetWatch* watch = _watch.Get()) {
        watch->Gone.Remove(_goneToken);
        Engine::Destroy(watch);
    }
    _watch = nullptr;
    _goneToken = 0;
    // A pause keeps the timers still itself, and lets them go when play goes on.
    GameManager* manager = Engine::World::FindObjectOfType<GameManager>();
    if (!manager || !manager->IsPaused()) TimerManager::SetPaused(false);
}

} // namespace Vesk::Quillo
