#pragma once
// The success popup's reward bar: the collected share of the level's maximum score, divided into
// equal units whose marks are the children of the border container, in order. A level's rewards
// sit on the marks from the configured starting unit on (the first on mark number start, the
// second on the next, ...): as the fill reaches a reward's unit the reward is revealed once (its
// mark lights up and bounces, its kind's panel counts it) and Rewarded is raised with its kind.
// Completed is raised when the fill has arrived.
//
// A level may list more rewards than the bar has marks; those get no icon and no mark to light.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/tween/Tween.h"
#include "engine/ui/widgets/Image.h"
#include "framework/ui/widgets/UIBaseBehaviour.h"
#include "game/data/rewards/LevelRewardItem.h"
#include "game/data/rewards/LevelRewardType.h"

#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace Vesk::Quillo {

class LevelRewardPanel;

class SuccessProgress : public UI::UIBaseBehaviour {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.SuccessProgress")
    static constexpr float FillSeconds = 1.f;
    static constexpr float MarkLightSeconds = 0.5f;
    static constexpr float MarkBounceScale = 1.3f;
    static constexpr float MarkBounceSeconds = 0.2f;
    // The child of the border container a level's first reward's icon goes under.
    static constexpr int FirstRewardMark = 4;
    static constexpr std::string_view VipPanelTemplate = "VIPLevelRewardPanel";

    // Makes one reward icon under a unit mark and returns the image that shows the reward's sprite.
    using RewardItemBuilder = std::function<Engine::Image*(Engine::GameObject* mark)>;

    struct Parts {
        Engine::Image* ProgressImage = nullptr;             // drawn by its fill amount
        Engine::GameObject* BorderContainer = nullptr;      // its children are the unit marks
        Engine::GameObject* RewardPanelContainer = nullptr; // the reward panels are laid out here
        RewardItemBuilder RewardItem;
    };

    Engine::Event<LevelRewardType> Rewarded;
    Engine::Event<> Completed;

    explicit SuccessProgress(Parts parts);

    // Fills the bar to amount (held to 0..1) over a second, revealing rewards on the way.
    void FillAmount(float amount);
    // One entry per reward of the level, in the level's order; an entry may be null (a kind
    // without an icon), and such a reward is never shown.
    void InitializeRewards(const std::vector<const LevelRewardItem*>& items);

    Engine::Image* ProgressImage() const { return _progressImage.Get(); }
    Engine::GameObject* BorderContainer() const { return _borderContainer.Get(); }
    Engine::GameObject* RewardPanelContainer() const { return _levelRewardPanelItemContainer.Get(); }
    // The panel counting a kind; null when the kind has none.
    LevelRewardPanel* Panel(LevelRewardType type) const;
    bool IsFilling() const { return _fill.IsActive(); }

protected:
    void OnTeardown() override;

private:
    void RevealReward(float fill);
    Engine::GameObject* Mark(int index) const;

    Engine::Ref<Engine::Image> _progressImage;
    Engine::Ref<Engine::GameObject> _borderContainer;
    Engine::Ref<Engine::GameObject> _levelRewardPanelItemContainer;
    RewardItemBuilder _rewardItem;
    std::vector<std::optional<LevelRewardItem>> _items;
    std::map<LevelRewardType, Engine::Ref<LevelRewardPanel>> _dic;
    Engine::Tween _fill;
};

} // namespace Vesk::Quillo
