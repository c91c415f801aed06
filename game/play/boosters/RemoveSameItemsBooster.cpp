/*
 * Finds the largest group of damageable tiles with one match key, makes it tremble under
 * lightning, hits each tile once and then lets the board fall. OnExecute locks input and starts
 * Strike, which runs in stages divided by waits. After a wait the mode and the tiles are looked up
 * afresh, as the level may have changed. The tremble sequences loop without end, so StopTrembling
 * has to kill them, both in Strike and in Destruct.
 */
#include "game/play/boosters/RemoveSameItemsBooster.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "framework/IAudioService.h"
#include "framework/media/AudioType.h"
#include "game/board/effects/BoardParticles.h"
#include "game/board/effects/ParticleCreator.h"
#include "game/board/items/IDamageable.h"
#include "game/board/items/ISpriteItem.h"
#include "game/board/items/MatchedDamaging.h"
#include "game/play/GameMode.h"

#include <map>

namespace Vesk::Quillo {

std::vector<Item*> RemoveSameItemsBooster::Targets() const {
    GameMode* mode = GetGameMode();
    Creator* creator = mode ? mode->GetCreator() : nullptr;
    if (!creator) return {};
    // The map sorts by key, so the order of first meeting is kept apart to settle ties.
    std::vector<int32_t> keys; // in the order first met
    std::map<int32_t, std::vector<Item*>> groups;
    for (Item* item : creator->GetItems()) {
        auto* picture = dynamic_cast<ISpriteItem*>(item);
        if (!picture || !dynamic_cast<IDamageable*>(item)) continue;
        const int32_t key = picture->MatchKey();
        if (key < 0) continue;
        auto& group = groups[key];
        if (group.empty()) keys.push_back(key);
        group.push_back(item);
    }
    const std::vector<Item*>* largest = nullptr;
    // The strict comparison keeps the earlier group on a tie: sizes 4, 6, 6 give the second group.
    for (int32_t key : keys)
        if (!largest || groups[key].size() > largest->size()) largest = &groups[key];
    return largest ? *largest : std::vector<Item*>{};
}

BoosterResponse RemoveSameItemsBooster::OnExecute() {
    std::vector<Item*> group = Targets();
    if (group.empty()) return BoosterResponse(false);
    GameMode* mode = GetGameMode();
    mode->Shake();
    mode->SetInteractable(false);
    StartRoutine(Strike(std::vector<Engine::Ref<Item>>(group.begin(), group.end())));
    return BoosterResponse(true);
}

Engine::Routine RemoveSameItemsBooster::Strike(std::vector<Engine::Ref<Item>> group) {
    Audio().PlaySfx(Engine::ToUnderlying(AudioType::Electricity));
    if (Engine::Camera* camera = Engine::Camera::Main()) {
        // The orthographic size serves as half the view's height, so the bolts start at the two
        // upper corners. With size 5 and aspect 0.5 they stand 2.5 left and right of the camera
        // and 5 above it.
        const float height = camera->OrthographicSize();
        const float width = height * camera->Aspect();
        const Engine::Vector3 at = camera->GetTransform().Position();
        ParticleCreator::Create(BoardParticles::LightningLeft,
                                Engine::Vector3(at.x - width, at.y + height, 0));
        ParticleCreator::Create(BoardParticles::LightningRight,
                                Engine::Vector3(at.x + width, at.y + height, 0));
    }
    for (const Engine::Ref<Item>& tile : group) {
        Item* item = tile.Get();
        if (!item) continue;
        // One loop is four steps of 0.05 s, 0.2 s in all, so the 1 s wait holds about five loops.
        _sequences.push_back(Engine::Sequence::Create()
                                 .Append(Engine::Tween::LocalRotate(item, -TrembleDegrees, TrembleStep))
                                 .Append(Engine::Tween::LocalRotate(item, 0, TrembleStep))
                                 .Append(Engine::Tween::LocalRotate(item, TrembleDegrees, TrembleStep))
                                 .Append(Engine::Tween::LocalRotate(item, 0, TrembleStep))
                                 .SetLoops(-1)
                                 .SetTarget(item));
        ParticleCreator::Create(BoardParticles::Electricity, item->GetTransform().Position());
    }
    co_yield Engine::Wait::Seconds(StrikeDelay);
    // The sequences must die before the rotation is set to zero, or they would turn the tiles
    // again.
    StopTrembling();
    for (const Engine::Ref<Item>& tile : group)
        if (Item* item = tile.Get()) item->GetTransform().SetLocalRotationZ(0);

    GameMode* mode = GetGameMode();
    // A restart or the menu took the level down meanwhile: nothing left to strike.
    if (!mode) {
        OnCompleted();
        co_return;
    }
    Creator* creator = mode->GetCreator();
    for (const Engine::Ref<Item>& tile : group) {
        Item* item = tile.Get();
        // The cast of a null pointer gives null, so this test also skips tiles that are gone.
        auto* damageable = dynamic_cast<IDamageable*>(item);
        if (!damageable) continue;
        damageable->TakeDamage(MatchedDamaging::Make());
        // The hit alone removes nothing: a tile with health left stays on the board.
        if (damageable->Health() <= 0 && creator) creator->RemoveItem(item);
    }
    mode->SetInteractable(true);
    mode->Shake();

    co_yield Engine::Wait::Seconds(FallDelay);
    // The board took input during the wait: a drop may have started a move, which holds the lock.
    // The fall waits for that move, so the booster always comes to its end; a move that ended the
    // level leaves nothing to fall, and its end is not undone.
    co_yield Engine::Wait::Until([this] {
        GameMode* live = GetGameMode();
        return !live || live->IsGameCompleted() || (live->Interactable() && !live->IsRunning());
    });
    mode = GetGameMode();
    // UpdateItems takes over the completion only when it returns true; otherwise it is reported
    // here.
    if (!mode || mode->IsGameCompleted() || !mode->UpdateItems(CompletedCallback())) {
        OnCompleted();
        co_return;
    }
    mode->Continue();
}

void RemoveSameItemsBooster::StopTrembling() {
    for (Engine::Sequence& sequence : _sequences)
        sequence.Kill();
    _sequences.clear();
}

// A teardown in the middle of the tremble would leave endless sequences running, so they are
// stopped before the base class goes.
void RemoveSameItemsBooster::Destruct() {
    StopTrembling();
    Booster::Destruct();
}

} // namespace Vesk::Quillo
