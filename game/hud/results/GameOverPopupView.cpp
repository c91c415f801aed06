/*
 * Switches the lost-level popup between its Continue and Skip offers, with one flag driving both
 * buttons and the text so they cannot disagree.
 */
#include "game/hud/results/GameOverPopupView.h"

#include "engine/core/GameObject.h"
#include "framework/localization/LocalizationManager.h"
#include "game/data/progress/GameConfiguration.h"

#include <string>

namespace Vesk::Quillo {

void GameOverPopupView::UpdateAppear(int32_t count) {
    // With 2 continues configured, counts 0 and 1 offer Continue; 2 and above offer Skip.
    const bool canContinue = count < GameConfiguration::Instance().LevelContinueCount();
    if (RewardedButton* skip = _skipButton.Get()) skip->GetGameObject().SetActive(!canContinue);
    if (RewardedButton* carryOn = _continueButton.Get()) carryOn->GetGameObject().SetActive(canContinue);
    if (Engine::Text* description = _description.Get())
        description->SetText(
            Localization::LocalizationManager::Terms()[canContinue ? ContinueTerm : SkipTerm]);
}

} // namespace Vesk::Quillo
