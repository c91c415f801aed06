/*
 * Gathers the picture items on the board, plays an effect on each, and hands them to the game mode
 * together with the indexes of a random sprite list. The game mode's answer decides whether the
 * use is counted, and the completion callback ends the booster.
 */
#include "game/play/boosters/ChangeImagesBooster.h"

#include "engine/core/GameObject.h"
#include "framework/IAudioService.h"
#include "framework/media/AudioType.h"
#include "game/board/effects/BoardParticles.h"
#include "game/board/effects/ParticleCreator.h"
#include "game/board/items/ISpriteItem.h"
#include "game/board/boosteritems/IMatchBooster.h"
#include "game/data/pictures/ChooseImageManager.h"
#include "game/play/GameMode.h"

namespace Vesk::Quillo {

std::vector<Item*> ChangeImagesBooster::Targets() const {
    std::vector<Item*> targets;
    GameMode* mode = GetGameMode();
    Creator* creator = mode ? mode->GetCreator() : nullptr;
    if (!creator) return targets;
    // Match boosters are left out even when they are sprite items, so they are neither given the
    // effect nor passed on for a change.
    for (Item* item : creator->GetAllItems())
        if (dynamic_cast<ISpriteItem*>(item) && !dynamic_cast<IMatchBooster*>(item)) targets.push_back(item);
    return targets;
}

BoosterResponse ChangeImagesBooster::OnExecute() {
    std::vector<Item*> targets = Targets();
    for (Item* item : targets)
        ParticleCreator::Create(BoardParticles::MagicPoof, item->GetTransform().Position());
    Audio().PlaySfx(Engine::ToUnderlying(AudioType::Poff));
    ChooseImageManager::SpriteList sprites = ChooseImageManager::GetRandomSprites();
    // Only the length of the sprite list is used: 4 sprites give the indexes 0, 1, 2 and 3.
    std::vector<int32_t> indexes;
    for (size_t i = 0; i < sprites.size(); ++i)
        indexes.push_back(static_cast<int32_t>(i));
    // The targets are moved away here, so the effects above must come first. The callback does
    // nothing once the booster is released, so a late call does not reach it.
    return BoosterResponse(
        GetGameMode()->ChangeImages(std::move(targets), std::move(indexes), CompletedCallback()));
}

} // namespace Vesk::Quillo
