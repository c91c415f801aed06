#pragma once
// The popup of a won level. It opens with its Replay and Next buttons folded away while the
// reward bar fills with the tiles collected against the level's maximum score; every key the bar
// reveals flies into the treasure chest (the first one a player ever wins also opens the bubble
// about the treasure, with the Notify sound), and once the fill has arrived the two buttons pop in
// and the chest may be opened. The play screen feeds it and answers its buttons; it has no close
// button and leaves only through them.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/ui/widgets/Button.h"
#include "framework/ui/accessory/CounterText.h"
#include "framework/ui/popups/PopupView.h"
#include "game/data/rewards/LevelRewardType.h"
#include "game/hud/results/SuccessInfoPopup.h"
#include "game/hud/results/SuccessProgress.h"
#include "game/hud/results/TreasureButton.h"

#include <cstdint>

namespace Vesk::Quillo {

class SuccessPopupView : public UI::PopupView {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.SuccessPopupView")
    static constexpr float OpeningScale = 0.8f;

    struct Parts {
        Quillo::TreasureButton* Treasure = nullptr;
        Engine::Button* Replay = nullptr;
        Engine::Button* Next = nullptr;
        Quillo::SuccessProgress* Progress = nullptr;
        UI::Accessory::CounterText* CollectCounter = nullptr;
        SuccessInfoPopup* InfoPopup = nullptr;
    };
    explicit SuccessPopupView(const Parts& parts);

    Quillo::TreasureButton* TreasureButton() const { return _treasureButton.Get(); }
    Engine::Button* ReplayButton() const { return _replayButton.Get(); }
    Engine::Button* NextButton() const { return _nextButton.Get(); }
    Quillo::SuccessProgress* SuccessProgress() const { return _successProgress.Get(); }
    UI::Accessory::CounterText* CollectCounter() const { return _collectCounter.Get(); }
    SuccessInfoPopup* InfoPopup() const { return _infoPopup.Get(); }

    // Fills the bar to score / maxScore. A level without a maximum (0) shows an empty bar when
    // nothing was collected and a full one otherwise, never a share it cannot have.
    void UpdateProgress(int32_t score, int32_t maxScore);

protected:
    void OnCreated() override;
    void OnTeardown() override;

private:
    void SuccessProgress_Rewarded(LevelRewardType type);
    void SuccessProgress_Completed();

    Engine::Ref<Quillo::TreasureButton> _treasureButton;
    Engine::Ref<Engine::Button> _replayButton;
    Engine::Ref<Engine::Button> _nextButton;
    Engine::Ref<Quillo::SuccessProgress> _successProgress;
    Engine::Ref<UI::Accessory::CounterText> _collectCounter;
    Engine::Ref<SuccessInfoPopup> _infoPopup;
    Engine::EventToken _rewardedToken = 0;
    Engine::EventToken _completedToken = 0;
};

} // namespace Vesk::Quillo
