#pragma once
// A single-cell picture tile behind a jail door. A closed door keeps the tile out of every match;
// the tiles' own rules (doors opening on a match, closing on a move, hits only while open) come
// with the jail kinds. Never linked to neighbours.
#include "engine/core/Ref.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
// Before the tween headers: JsonConvert.h's Sequence concept clashes with Engine::Sequence otherwise.
#include "engine/json/JsonConvert.h"
#include "engine/tween/Tween.h"
#include "game/board/DamageableItem.h"
#include "game/board/IItemDownDuration.h"
#include "game/board/IItemMatchDuration.h"
#include "game/board/ILockable.h"
#include "game/board/ISpriteItem.h"
#include "game/board/ItemAsset.h"

namespace Vesk::Quillo {

class BaseJailItem : public DamageableItem,
                     public ISpriteItem,
                     public ItemMatchDurationSource,
                     public ItemDownDurationSource,
                     public ILockable {
public:
    const ItemAsset& Asset() const override { return _asset; }
    void SetAsset(const ItemAsset& asset) override;
    void ResetSprite() override;
    // Closed: a new negative key at every read, and the same only as itself.
    int32_t MatchKey() const override;
    bool IsSame(const Item* other) const override;

    bool Locked() const override { return _locked; }
    // Ignored while the tile waits in a preview row.
    void SetLocked(bool locked) override;

    void Show() override;
    void Hide() override;

protected:
    BaseJailItem() = default;

    // The waits asked after a match and after a fall, handed out once.
    float MatchDuration() override;
    float DownDuration() override;

    void OnCreated() override;
    void OnTeardown() override;
    void OnOrderChanged(int32_t order) override;
    void OnIsEnabledChanged(bool isEnabled) override;

    // The template's parts below "Container": "Block" layer ("Background", "Frame"), "Picture", "Door".
    static Engine::GameObject* BuildParts(Engine::GameObject* root, bool frozen);

    Engine::Ref<Engine::SpriteRenderer> _blockSpriteRenderer;
    Engine::Ref<Engine::SpriteRenderer> _backgroundSpriteRenderer;
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    Engine::Ref<Engine::SpriteRenderer> _doorSpriteRenderer;
    Engine::Ref<Engine::SortingGroup> _blockGroup;
    float _matchDuration = 0;
    float _downDuration = 0;

private:
    void ShowDoor();

    Engine::Tween _showTweener;
    Engine::Tween _hideTweener;
    ItemAsset _asset;
    bool _locked = true;
};

} // namespace Vesk::Quillo
