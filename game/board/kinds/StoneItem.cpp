/*
 * Implements a stone that filters damage by cause and picks its sprite from its links to
 * neighbouring stones. It starts at zero scale and is revealed and hidden through two separate
 * tweens, which teardown stops. Damage that passes the filter goes on to the base class, and
 * Destruct adds the particles and sound before the base removal.
 */
#include "game/board/kinds/StoneItem.h"
#include "game/board/effects/BoardParticles.h"
#include "game/board/effects/ParticleCreator.h"

#include "engine/core/EnumTable.h"
#include "framework/IAudioService.h"
#include "framework/media/AudioType.h"
#include "game/board/items/BoosterDamaging.h"
#include "game/board/items/ItemLook.h"
#include "game/board/items/ItemTemplate.h"
#include "game/board/items/TileEffects.h"

namespace Vesk::Quillo {

Engine::GameObject* StoneItem::CreateTemplate(Engine::GameObject* parent) {
    Engine::GameObject* root = ItemTemplate::Root(ShortTypeName(), parent);
    Engine::GameObject* container = ItemTemplate::Container(root, true);
    ItemTemplate::Sprite(container, "Stone", "SingleStone");
    root->AddComponent<StoneItem>();
    return root;
}

void StoneItem::OnCreated() {
    AnchoredItem::OnCreated();
    _spriteRenderer = ItemLook::FindSprite(GetGameObject(), "Stone");
    // At zero scale nothing is visible until the stone is scaled up.
    GetTransform().SetLocalScale(Engine::Vector3::Zero());
}

void StoneItem::TakeDamage(const DamagingPtr& damaging) {
    // Matches and removals next to the stone stop here; only a booster cause reaches the base
    // class.
    if (!IsCause<BoosterDamaging>(damaging)) return;
    AnchoredItem::TakeDamage(damaging);
}

void StoneItem::OnClick() {
    AnchoredItem::OnClick();
    AudioService().PlaySfx(Engine::ToUnderlying(AudioType::Stone));
}

void StoneItem::Destruct() {
    TileEffects::RemoveCollider(GetGameObject(), TileEffects::ColliderRemoval::Now);
    // The particles take the stone's position, so they are made before the base class destroys it.
    ParticleCreator::Create(BoardParticles::StoneDestruct, GetTransform().Position());
    AudioService().PlaySfx(Engine::ToUnderlying(AudioType::StoneDestruct));
    AnchoredItem::Destruct();
}

void StoneItem::Show() {
    ItemLook::Show(GetGameObject(), _showTweener);
}

void StoneItem::Hide() {
    ItemLook::Hide(GetGameObject(), _hideTweener, true);
}

void StoneItem::OnTeardown() {
    // Both tweens work on this object, so they are stopped before the base class takes it down.
    _showTweener.Kill();
    _hideTweener.Kill();
    AnchoredItem::OnTeardown();
}

void StoneItem::OnOrderChanged(int32_t order) {
    ItemLook::SetOrder(_spriteRenderer.Get(), order);
}

void StoneItem::OnIsEnabledChanged(bool isEnabled) {
    ItemLook::SetColliderEnabled(GetGameObject(), isEnabled);
    ItemLook::SetWhite(_spriteRenderer.Get(), isEnabled ? 1 : 0.2f);
}

void StoneItem::OnAnchoredItemChanged() {
    // The sprite name is an edge prefix plus "Stone"; the prefix "Single", for example, gives
    // "SingleStone", the sprite the template starts with.
    ItemLook::SetSprite(_spriteRenderer.Get(), ItemLook::EdgeName(*this) + "Stone");
}

} // namespace Vesk::Quillo
