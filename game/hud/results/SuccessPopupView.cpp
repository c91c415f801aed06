/*
 * Turns the reward bar's two events into what the popup shows. UpdateProgress starts the fill;
 * while it runs, Rewarded sends keys to the chest, and at its end Completed brings in the buttons
 * and arms the chest. OnCreated makes both subscriptions and keeps their tokens, so each can be
 * removed later.
 */
#include "game/hud/results/SuccessPopupView.h"

#include "engine/core/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/IAudioService.h"
#include "framework/extensions/TransformExtension.h"
#include "framework/media/AudioType.h"
#include "framework/serialization/JsonPrefs.h"
#include "framework/tweener/IScaleTweener.h"
#include "game/hud/results/SuccessTreasureInfoPrefsData.h"

namespace Vesk::Quillo {

namespace {

const Engine::Vector3 One(1, 1, 1);

// A button with a scale tweener pops in; one without stays folded away.
void PopIn(Engine::Button* button) {
    if (button && button->GetComponent<Tweener::IScaleTweener>())
        Extensions::TransformExtension::SetScale(button->GetTransform(), One);
}

} // namespace

SuccessPopupView::SuccessPopupView(const Parts& parts)
    : _treasureButton(parts.Treasure), _replayButton(parts.Replay), _nextButton(parts.Next),
      _successProgress(parts.Progress), _collectCounter(parts.CollectCounter), _infoPopup(parts.InfoPopup) {}

void SuccessPopupView::OnCreated() {
    GetTransform().SetLocalScale(Engine::Vector3(OpeningScale, OpeningScale, OpeningScale));
    UI::PopupView::OnCreated();
    for (Engine::Button* button : {_replayButton.Get(), _nextButton.Get()})
        if (button) button->GetTransform().SetLocalScale(Engine::Vector3(0, 0, 0));
    // Without a scale tweener this method leaves the popup at OpeningScale, 0.8.
    if (GetComponent<Tweener::IScaleTweener>()) Extensions::TransformExtension::SetScale(GetTransform(), One);
    if (Quillo::SuccessProgress* progress = _successProgress.Get()) {
        _rewardedToken =
            progress->Rewarded.Add([this](LevelRewardType type) { SuccessProgress_Rewarded(type); });
        _completedToken = progress->Completed.Add([this] { SuccessProgress_Completed(); });
    }
}

void SuccessPopupView::OnTeardown() {
    UI::PopupView::OnTeardown();
    if (Quillo::SuccessProgress* progress = _successProgress.Get()) {
        progress->Rewarded.Remove(_rewardedToken);
        progress->Completed.Remove(_completedToken);
    }
    _rewardedToken = _completedToken = 0;
}

void SuccessPopupView::UpdateProgress(int32_t score, int32_t maxScore) {
    Quillo::SuccessProgress* progress = _successProgress.Get();
    if (!progress) return;
    if (maxScore <= 0) {
        progress->FillAmount(score > 0 ? 1.f : 0.f);
        return;
    }
    // The casts come first because integer division would give 0 for a score below the maximum: 30
    // of 40 gives 0.75. A score above the maximum gives more than 1, which FillAmount clamps.
    progress->FillAmount(static_cast<float>(score) / static_cast<float>(maxScore));
}

void SuccessPopupView::SuccessProgress_Completed() {
    // Handled once: a later UpdateProgress refills the bar without popping the buttons in again.
    if (Quillo::SuccessProgress* progress = _successProgress.Get())
        progress->Completed.Remove(_completedToken);
    _completedToken = 0;
    PopIn(_replayButton.Get());
    PopIn(_nextButton.Get());
    if (Quillo::TreasureButton* treasure = _treasureButton.Get()) treasure->Arm();
}

void SuccessPopupView::SuccessProgress_Rewarded(LevelRewardType type) {
    // Other kinds are counted by the bar's own panels.
    if (type != LevelRewardType::Key) return;
    if (Quillo::TreasureButton* treasure = _treasureButton.Get()) treasure->AddKey();
    auto record = Serialization::JsonPrefs::Read<SuccessTreasureInfoPrefsData>();
    // Checked after AddKey, so later keys still reach the chest once the bubble has been shown.
    if (record->Activated) return;
    if (SuccessInfoPopup* info = _infoPopup.Get()) info->Active(true);
    record->Activated = true;
    Serialization::JsonPrefs::Save(*record);
    AudioService().Play(Engine::ToUnderlying(AudioType::Notify));
}

} // namespace Vesk::Quillo
