/*
 * Builds the dynamite's template and runs its explosion. Going off creates the burst, plays the
 * sound, hides the sprite and starts a coroutine that waits FuseDelay, hits the neighbouring cells
 * and then reports completion. The particle system on the wick is looked up once in OnCreated;
 * from then on UpdateFuze makes it follow the enabled state.
 */
#include "game/board/boosteritems/DynamiteItem.h"
#include "game/board/effects/BoardParticles.h"
#include "game/board/effects/ParticleCreator.h"

#include "engine/core/GameObject.h"
#include "framework/media/AudioType.h"
#include "game/board/container/Creator.h"
#include "game/board/items/ItemLook.h"
#include "game/board/items/ItemTemplate.h"

namespace Vesk::Quillo {

namespace {

constexpr const char* FuzeName = "Fuze";

// Sparks from the tip of the wick, at the top right of the stick.
Engine::ParticleSystemSettings FuzeSettings() {
    Engine::ParticleSystemSettings settings;
    settings.Looping = true;
    settings.PlayOnAwake = false;
    settings.EmissionRate = 24;
    settings.StartLifetime = {0.25f, 0.45f};
    settings.StartSpeed = {0.6f, 1.2f};
    settings.StartSize = {0.06f, 0.12f};
    settings.StartColor = Engine::Color::FromBytes(255, 214, 90);
    settings.ColorOverLifetimeEnd = Engine::Color(1, 0.4f, 0.1f, 0);
    settings.SizeOverLifetimeEnd = 0.3f;
    settings.Direction = 60;
    settings.Arc = 90;
    settings.WorldSpace = true;
    settings.SortingOrder = 30;
    return settings;
}

} // namespace

Engine::GameObject* DynamiteItem::CreateTemplate(Engine::GameObject* parent) {
    Engine::GameObject* root = ItemTemplate::Root(ShortTypeName(), parent);
    Engine::GameObject* container = BuildParts(root, "Dynamite", false);
    auto* fuze = Engine::GameObject::Create(FuzeName, container);
    fuze->GetTransform().SetLocalPosition({0.28f, 0.36f, 0});
    fuze->AddComponent<Engine::ParticleSystem>()->SetSettings(FuzeSettings());
    root->AddComponent<DynamiteItem>();
    return root;
}

void DynamiteItem::OnCreated() {
    BoosterItem::OnCreated();
    // The lookup goes by the name CreateTemplate gave the child, so both must use FuzeName. If
    // nothing is found, _fuze stays empty and UpdateFuze does nothing.
    if (Engine::GameObject* fuze = ItemLook::FindChild(GetGameObject(), FuzeName))
        _fuze = fuze->GetComponent<Engine::ParticleSystem>();
}

void DynamiteItem::OnEnabled() {
    BoosterItem::OnEnabled();
    // The settings turn PlayOnAwake off, so the sparks start only through this call or a later
    // change of the enabled state.
    UpdateFuze();
}

void DynamiteItem::OnClick() {
    Click.Raise(this);
    if (CanExecuteOnClick()) Execute();
}

void DynamiteItem::OnIsEnabledChanged(bool isEnabled) {
    BoosterItem::OnIsEnabledChanged(isEnabled);
    UpdateFuze();
}

void DynamiteItem::OnOrderChanged(int32_t order) {
    ItemLook::SetOrder(_spriteRenderer.Get(), order);
}

void DynamiteItem::UpdateFuze() {
    Engine::ParticleSystem* fuze = _fuze.Get();
    if (!fuze) return;
    if (IsEnabled())
        fuze->Play();
    else
        fuze->Stop();
}

BoosterItem::Outcome DynamiteItem::OnExecuted() {
    ParticleCreator::Create(BoardParticles::Explosion, GetTransform().Position());
    PlaySfx(AudioType::Dynamite);
    // Only the renderer is switched off: the item itself must live on, as the coroutine still uses
    // it after its waits.
    if (Engine::SpriteRenderer* sprite = _spriteRenderer.Get()) sprite->SetEnabled(false);
    StartCoroutine(Explosion(Duration));
    return {true, Duration};
}

Engine::Routine DynamiteItem::Explosion(float duration) {
    // Read before the first wait, so the hits centre on the cell where the dynamite went off. From
    // (3, 4) they run (2, 3), (3, 3), (4, 3), (2, 4), (4, 4) and so on.
    const Coord coord = BoardCoord();
    co_yield Engine::Wait::Seconds(FuseDelay);
    if (Creator* creator = BoardCreator(); creator && coord != Coord::Default) {
        for (int32_t dy = -1; dy <= 1; ++dy)
            for (int32_t dx = -1; dx <= 1; ++dx) {
                if (dx == 0 && dy == 0) continue;
                const Coord cell(coord.x + dx, coord.y + dy);
                if (!creator->Grid().IsValid(cell)) continue;
                DestructItem(creator->FindItem(cell.x, cell.y));
            }
    }
    // The remaining 0.3 - 0.1 = 0.2 s, so completion matches the duration OnExecuted returned.
    co_yield Engine::Wait::Seconds(duration - FuseDelay);
    OnCompleted(BoosterItemEventArgs{duration});
}

} // namespace Vesk::Quillo
