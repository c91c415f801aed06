/*
 * Chooses the blocks a hammer can break, shakes the whole board and, when the delay is over, hands
 * the surviving blocks to the game mode. TargetBlocks makes the choice for both IsAvailable and
 * OnExecute; OnExecute then locks input and starts the Smash coroutine. The tiles travel through
 * the wait as Refs, because the level may be gone when it ends. Completion is reported by the
 * callback given to SmashBlocks, or directly when there is nothing to smash.
 */
#include "game/play/boosters/HammerBooster.h"

#include "engine/core/GameObject.h"
#include "framework/IAlertService.h"
#include "framework/IAudioService.h"
#include "framework/IVibrationService.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/TermKeys.h"
#include "framework/media/AudioType.h"
#include "game/board/effects/BoardParticles.h"
#include "game/board/effects/ParticleCreator.h"
#include "game/board/items/IHammerItem.h"
#include "game/play/GameMode.h"

#include <typeinfo>

namespace Vesk::Quillo {

std::vector<std::vector<Item*>> HammerBooster::TargetBlocks() const {
    std::vector<std::vector<Item*>> targets;
    GameMode* mode = GetGameMode();
    Creator* creator = mode ? mode->GetCreator() : nullptr;
    if (!creator) return targets;
    for (std::vector<Item*>& block : creator->GetBlocks()) {
        // Testing the first tile for IHammerItem is enough, because the loop below demands that
        // the whole block has exactly the first tile's class.
        if (block.size() < 2 || !dynamic_cast<IHammerItem*>(block.front())) continue;
        const std::type_info& kind = typeid(*block.front());
        bool same = true;
        for (Item* item : block)
            same = same && typeid(*item) == kind;
        if (same) targets.push_back(std::move(block));
    }
    return targets;
}

bool HammerBooster::IsAvailable() {
    return !TargetBlocks().empty();
}

BoosterResponse HammerBooster::OnExecute() {
    if (!IsAvailable()) {
        Alert().Show(Localization::LocalizationManager::Terms()[Localization::TermKeys::BoosterHammerInfo],
                     AlertType::Info);
        return BoosterResponse(false);
    }
    std::vector<std::vector<Engine::Ref<Item>>> blocks;
    // The raw pointers become Refs before the coroutine starts, so a tile destroyed during the
    // delay reads as null.
    for (const std::vector<Item*>& block : TargetBlocks())
        blocks.emplace_back(block.begin(), block.end());
    // Input stays locked through the shake; Smash unlocks it after the delay.
    GetGameMode()->SetInteractable(false);
    Audio().PlaySfx(Engine::ToUnderlying(AudioType::Hammer));
    Audio().PlaySfx(Engine::ToUnderlying(AudioType::Smash));
    Vibration().Success();
    StartRoutine(Smash(std::move(blocks)));
    return BoosterResponse(true);
}

Engine::Routine HammerBooster::Smash(std::vector<std::vector<Engine::Ref<Item>>> blocks) {
    GameMode* mode = GetGameMode();
    Creator* creator = mode ? mode->GetCreator() : nullptr;
    if (creator) {
        const Engine::Vector2 origin = creator->Grid().Origin();
        ParticleCreator::Create(BoardParticles::Smash, Engine::Vector3(origin.x, origin.y, 0));
        mode->Shake();
        for (Item* item : creator->GetItems()) {
            Engine::Ref<Item> tile(item);
            _tweeners.push_back(Engine::Tween::ShakeRotation(item, ShakeSeconds,
                                                             Engine::Vector3(0, 0, ShakeDegrees),
                                                             ShakeVibrato, ShakeRandomness, true)
                                    .OnComplete([tile] {
                                        if (Item* live = tile.Get())
                                            live->GetTransform().SetLocalRotationZ(0);
                                    }));
        }
    }
    co_yield Engine::Wait::Seconds(SmashDelay);
    // The shake lasts 0.3 s and the wait 0.4 s; killing what is left keeps a late tween from
    // turning tiles during the smash.
    for (Engine::Tween& shake : _tweeners)
        shake.Kill();
    _tweeners.clear();
    // The mode is looked up again, since the pointer taken before the wait may no longer be valid.
    mode = GetGameMode();
    // A restart or the menu took the level down meanwhile: nothing left to smash.
    if (!mode) {
        OnCompleted();
        co_return;
    }
    mode->SetInteractable(true);
    std::vector<std::vector<Item*>> live;
    for (const auto& block : blocks) {
        std::vector<Item*> items;
        for (const Engine::Ref<Item>& tile : block)
            if (Item* item = tile.Get()) items.push_back(item);
        // A block goes on only whole: one of three tiles that lost one gives 2 against 3 and is
        // dropped.
        if (items.size() == block.size()) live.push_back(std::move(items));
    }
    if (!mode->SmashBlocks(std::move(live), CompletedCallback())) OnCompleted();
}

} // namespace Vesk::Quillo
