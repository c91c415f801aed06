/*
 * Animates the reward bar and reveals the level's rewards as the fill passes their units.
 * InitializeRewards has to run before FillAmount, since it copies the rewards into _items and
 * makes the panels that RevealReward looks up. Each step of the fill tween calls RevealReward,
 * which empties the slot it reveals. Slots are never moved, so a reward's index in _items fixes
 * its unit on the bar.
 */
#include "game/hud/results/SuccessProgress.h"

#include "engine/core/EnumTable.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "game/data/progress/GameConfiguration.h"
#include "game/data/progress/PlayerData.h"
#include "game/data/rewards/LevelRewardFactory.h"
#include "game/hud/results/LevelRewardPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Vesk::Quillo {

SuccessProgress::SuccessProgress(Parts parts)
    : _progressImage(parts.ProgressImage), _borderContainer(parts.BorderContainer),
      _levelRewardPanelItemContainer(parts.RewardPanelContainer), _rewardItem(std::move(parts.RewardItem)) {}

void SuccessProgress::OnTeardown() {
    // The fill's callbacks use this object, so a running fill is stopped before teardown goes on.
    _fill.Kill(false);
    UI::UIBaseBehaviour::OnTeardown();
}

Engine::GameObject* SuccessProgress::Mark(int index) const {
    Engine::GameObject* container = _borderContainer.Get();
    if (!container || index < 0) return nullptr;
    return container->Child(static_cast<size_t>(index));
}

LevelRewardPanel* SuccessProgress::Panel(LevelRewardType type) const {
    auto found = _dic.find(type);
    return found == _dic.end() ? nullptr : found->second.Get();
}

void SuccessProgress::FillAmount(float amount) {
    Engine::Image* image = _progressImage.Get();
    if (!image) return;
    amount = std::clamp(amount, 0.f, 1.f);
    // A new fill replaces a running one and starts from the amount the image shows now, so the bar
    // does not jump.
    _fill.Kill(false);
    Engine::Ref<Engine::Image> target(image);
    _fill = Engine::Tween::To<float>([target] { return target ? target->FillAmount() : 0.f; },
                                     [this, target](float fill) {
                                         if (!target) return;
                                         target->SetFillAmount(fill);
                                         RevealReward(fill);
                                     },
                                     amount, FillSeconds)
                .SetTarget(image)
                .OnComplete([this] { Completed.Raise(); });
}

void SuccessProgress::InitializeRewards(const std::vector<const LevelRewardItem*>& items) {
    _items.clear();
    // A null entry becomes an empty slot instead of being dropped; otherwise the rewards after it
    // would move down a unit.
    for (const LevelRewardItem* item : items)
        _items.push_back(item ? std::optional<LevelRewardItem>(*item) : std::nullopt);
    _dic.clear();
    Engine::GameObject* panels = _levelRewardPanelItemContainer.Get();
    int shownKinds = 0;
    for (size_t i = 0; i < _items.size(); ++i) {
        const std::optional<LevelRewardItem>& item = _items[i];
        if (!item) continue;
        // Keys are left out, so a level that gives only keys gets no VIP panel below.
        if (item->RewardType != LevelRewardType::Key) ++shownKinds;
        auto sprite = item->Sprite();
        if (!sprite) continue;
        const int markIndex = static_cast<int>(i) + FirstRewardMark;
        Engine::GameObject* mark = Mark(markIndex);
        if (!mark) {
            Engine::Log::Warning(Engine::Format(
                "SuccessProgress: reward {0} ({1}) has no unit mark {2}; the bar has {3}. It gets no icon.",
                i + 1, Engine::EnumName(item->RewardType), markIndex + 1,
                _borderContainer ? _borderContainer->ChildCount() : 0));
        } else if (_rewardItem) {
            if (Engine::Image* icon = _rewardItem(mark)) icon->SetSprite(sprite);
        }
        // One panel per kind: a second reward of the same kind gets its icon above but shares the
        // first one's panel. Keys get none, as the treasure chest counts them.
        if (item->RewardType == LevelRewardType::Key || _dic.contains(item->RewardType) || !panels) continue;
        auto reward = LevelRewardFactory::Create(item->RewardType);
        if (!reward) continue;
        if (LevelRewardPanel* panel = reward->Get<LevelRewardPanel>(panels)) {
            if (Engine::Image* panelIcon = panel->Icon()) panelIcon->SetSprite(sprite);
            panel->SetCount(0);
            _dic[item->RewardType] = Engine::Ref<LevelRewardPanel>(panel);
        }
    }
    if (shownKinds > 0 && panels && PlayerData::Purchase().IsVIP())
        Engine::Templates::Instantiate(std::string(VipPanelTemplate), panels);
}

void SuccessProgress::RevealReward(float fill) {
    const int32_t unitCount = GameConfiguration::Instance().SuccessProgressUnitCount();
    if (unitCount <= 0) return;
    const float unit = 1.f / static_cast<float>(unitCount);
    // With 10 units and a starting unit of 5, a fill of 0.62 gives 6 units and index 1, the second
    // reward. Its mark is child 5, since children count from 0; InitializeRewards put its icon
    // there too, at 1 + FirstRewardMark.
    const int units = static_cast<int>(std::floor(fill / unit));
    const int index = units - GameConfiguration::Instance().LevelRewardStartingUnit();
    if (index < 0 || index >= static_cast<int>(_items.size())) return;
    std::optional<LevelRewardItem>& item = _items[static_cast<size_t>(index)];
    // The slot is empty when the reward had no item or has already been revealed.
    if (!item || item->RewardType == LevelRewardType::None) return;
    const LevelRewardType type = item->RewardType;
    if (Engine::GameObject* mark = Mark(units - 1)) {
        if (Engine::GameObject* face = mark->Child(0))
            if (auto* image = face->GetComponent<Engine::Image>())
                Engine::Tween::GraphicColor(image, Engine::Color::White(), MarkLightSeconds);
        Engine::Tween::Scale(mark, MarkBounceScale, MarkBounceSeconds)
            .SetEase(Engine::Ease::InBounce)
            .SetLoops(2, Engine::LoopType::Yoyo);
    }
    if (LevelRewardPanel* panel = Panel(type)) {
        panel->SetCount(panel->Count() + 1);
        panel->Hint();
    }
    // The tween calls this many times within one unit, so the slot is emptied to count the reward
    // once. That is why type was copied out before.
    item.reset();
    Rewarded.Raise(type);
}

} // namespace Vesk::Quillo
