#pragma once
// A single-cell picture tile behind a door (the jail and the vault). A closed door keeps the tile out of every match
// and off every hit. Any match found on the board opens the doors; a move that puts a block in
// another cell closes the open ones again, and the game mode waits for the doors each time. While
// open, the tile matches and takes hits like a plain picture tile. Never linked to neighbours.
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
// Before the tween headers: JsonConvert.h's Sequence concept clashes with Engine::Sequence otherwise.
#include "engine/json/JsonConvert.h"
#include "engine/tween/Tween.h"
#include "game/board/items/DamageableItem.h"
#include "game/board/items/IItemDownDuration.h"
#include "game/board/items/IItemMatchDuration.h"
#include "game/board/records/ILockable.h"
#include "game/board/items/ISpriteItem.h"
#include "game/board/records/ItemAsset.h"
#include "framework/media/AudioType.h"

#include <memory>
#include <string_view>

namespace Vesk::Quillo {

// What tells one door kind from the other: its door pictures, its tap sound and its death effect.
struct DoorTileLook {
    const char* ClosedDoor;
    const char* OpenDoor;
    AudioType ClickSound;
    std::string_view DestructEffect;
};

class DoorTileItem : public DamageableItem,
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

    static constexpr float DoorDuration = 0.3f; // the wait asked while the doors move

    bool Locked() const override { return _locked; }
    // Ignored while the tile waits in a preview row. A change moves the door and plays its sound.
    void SetLocked(bool locked) override;
    // The door's animation ("isOpen"), if the template has one.
    Engine::Animator* DoorAnimator() const { return _animator.Get(); }

    void Show() override;
    void Hide() override;

    // Nothing while the door is closed, nor for a neighbour's removal; otherwise the usual rule.
    void TakeDamage(const DamagingPtr& damaging) override;
    // Collider off, the kind's particles, the death sound, then the object goes.
    void Destruct() override;

protected:
    explicit DoorTileItem(const DoorTileLook& look) : _look(look) {}

    // The waits asked after a match and after a fall, handed out once.
    float MatchDuration() override;
    float DownDuration() override;

    void OnCreated() override;
    void OnTeardown() override;
    void OnOrderChanged(int32_t order) override;
    void OnIsEnabledChanged(bool isEnabled) override;
    // A match found anywhere opens the door.
    void OnMatchedItemChanged(const std::vector<Item*>& items) override;
    // A block dropped into another cell closes an open door.
    void OnDropped(bool changed) override;
    // Raises Click, plays the tap sound and the tile's own click animation.
    void OnClick() override;

    // The template's parts below "Container": "Block" layer ("Background", "Frame"), "Picture", "Door".
    static Engine::GameObject* BuildParts(Engine::GameObject* root, bool frozen, const DoorTileLook& look,
                                          std::shared_ptr<const Engine::AnimatorController> doorController);

    Engine::Ref<Engine::SpriteRenderer> _blockSpriteRenderer;
    Engine::Ref<Engine::SpriteRenderer> _backgroundSpriteRenderer;
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    Engine::Ref<Engine::SpriteRenderer> _doorSpriteRenderer;
    Engine::Ref<Engine::SortingGroup> _blockGroup;
    Engine::Ref<Engine::Animator> _animator;
    float _matchDuration = 0;
    float _downDuration = 0;

private:
    const DoorTileLook& _look;
    Engine::Tween _showTweener;
    Engine::Tween _hideTweener;
    ItemAsset _asset;
    bool _locked = true;
};

} // namespace Vesk::Quillo
