#pragma once
// The rainbow: a wild picture that joins a match of any picture. Its picture index is 999 and it is
// the same as any other live item, so the match search lets it into every group. When a match sets
// it off it links itself by rainbow lines to every other tile of the matched picture, shakes them
// and, 1.4 s later, hits them all with the very cause that set it off. Set off by another special
// item's hit it has no picture to follow and simply goes. A click only wiggles it.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeName.h"
#include "engine/particles/ParticleSystem.h"
// Before the tween headers: JsonConvert.h's Sequence concept clashes with Engine::Sequence otherwise.
#include "engine/json/JsonConvert.h"
#include "engine/tween/Sequence.h"
#include "game/board/boosteritems/BoosterItem.h"
#include "game/board/items/IItemMatchDuration.h"
#include "game/board/boosteritems/IMatchBooster.h"
#include "game/board/items/ISpriteItem.h"
#include "game/board/records/ItemAsset.h"

#include <string_view>
#include <vector>

namespace Vesk::Quillo {

class RainbowItem : public BoosterItem, public ISpriteItem, public IMatchBooster, public IItemMatchDuration {
public:
    static constexpr int32_t RainbowSpriteIndex = 999;
    static constexpr float TargetsDuration = 1.5f; // the effect's length when it has tiles to hit
    static constexpr float FinishDelay = 0.1f;     // between the hits and completion
    static constexpr float ShakeAngle = 5;         // degrees
    static constexpr float ShakeStep = 0.05f;      // seconds per quarter swing
    static constexpr std::string_view LineTemplate = "RainbowLine";

    QUILLO_TYPE_NAME("Vesk.Quillo.RainbowItem")
    std::string_view ClassName() const override { return ShortTypeName(); }

    const ItemAsset& Asset() const override { return _asset; }
    void SetAsset(const ItemAsset& asset) override { _asset = asset; }
    // The rainbow keeps its look whatever the picture set.
    void ResetSprite() override {}
    int32_t MatchKey() const override { return _asset.SpriteIndex; }
    bool IsSame(const Item* other) const override;

    // The length of its effect, which the game mode waits after the match that set it off.
    float Duration() override { return _duration; }

    void Initialize(IItemBehaviour* behaviour) override;

    static Engine::GameObject* CreateTemplate(Engine::GameObject* parent);
    // The line drawn from the rainbow to each tile it will hit; registered with the rainbow's own.
    static void RegisterLineTemplate();

    // What the running effect shows; empty before and after it.
    std::vector<Engine::GameObject*> Lines() const;
    size_t ShakeCount() const { return _sequences.size(); }

protected:
    void OnTeardown() override;
    void OnClick() override;
    void OnOrderChanged(int32_t order) override;
    void OnMatchedItemChanged(const std::vector<Item*>& items) override;
    void OnHealthChanged(Item* sender, const DamagingPtr& damaging) override;
    Outcome OnExecuted() override;

private:
    Engine::Routine Interaction(std::vector<Engine::Ref<Item>> targets);
    static Engine::Sequence Shake(Engine::GameObject& object);
    void ClearEffects();

    std::vector<Engine::Ref<Item>> _matchedItems;
    DamagingPtr _damaging;
    float _duration = 0;
    std::vector<Engine::Ref<Engine::GameObject>> _lines;
    std::vector<Engine::Ref<Engine::ParticleSystem>> _particles;
    std::vector<Engine::Sequence> _sequences;
    ItemAsset _asset{RainbowSpriteIndex};
};

} // namespace Vesk::Quillo
