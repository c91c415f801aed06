// The board operations the player's boosters call, each under the input lock.
#include "engine/core/GameObject.h"
#include "engine/system/Random.h"
#include "engine/tween/Tween.h"
#include "game/board/items/AnchoredItem.h"
#include "game/board/items/ISpriteItem.h"
#include "game/play/GameMode.h"

#include <algorithm>

namespace Vesk::Quillo {

namespace {

constexpr float ShakeSeconds = 0.2f;
constexpr float ShakeStrength = 0.1f;
constexpr int ShakeVibrato = 30;
constexpr float ShakeRandomness = 90;
constexpr int32_t LongestPiece = 2;

// The routines wait between frames, and a tile can be destroyed meanwhile; a Ref lets them find
// that out through Get.
std::vector<Engine::Ref<Item>> Refs(const std::vector<Item*>& items) {
    return std::vector<Engine::Ref<Item>>(items.begin(), items.end());
}

} // namespace

bool GameMode::Shuffle(std::vector<Item*> items, std::function<void()> callback) {
    return StartGuarded(OnShuffle(Refs(items)), std::move(callback));
}

bool GameMode::SmashBlocks(std::vector<std::vector<Item*>> blocks, std::function<void()> callback) {
    std::vector<std::vector<Engine::Ref<Item>>> refs;
    for (const auto& block : blocks)
        refs.push_back(Refs(block));
    return StartGuarded(OnSmashBlocks(std::move(refs)), std::move(callback));
}

bool GameMode::ChangeImages(std::vector<Item*> items, std::vector<int32_t> sprites,
                            std::function<void()> callback) {
    return StartGuarded(OnChangeImages(Refs(items), std::move(sprites)), std::move(callback));
}

bool GameMode::UpdateItems(std::function<void()> callback) {
    // Re-keying while a routine moves tiles would key them by positions in mid-flight.
    if (!_interactable) return false;
    // StartGuarded tests the lock too, but only after this line would have re-keyed the table.
    if (Creator* creator = _creator.Get()) creator->UpdateItems();
    return StartGuarded(GoRecursiveDown(), std::move(callback));
}

bool GameMode::RemoveItems(std::vector<Item*> items, std::function<void()> callback) {
    return StartGuarded(OnRemoveItems(Refs(items)), std::move(callback));
}

// Clears the flag that makes the input handlers and OnFrame return early; the input lock itself is
// left as it is.
void GameMode::Continue() {
    _isGameCompleted = false;
    _isSucceedReported = false;
}

void GameMode::Shake() {
    Creator* creator = _creator.Get();
    if (!creator) return;
    Engine::Ref<Creator> board(creator);
    Engine::Tween::ShakePosition(&creator->GetGameObject(), ShakeSeconds,
                                 Engine::Vector3(ShakeStrength, ShakeStrength, ShakeStrength), ShakeVibrato,
                                 ShakeRandomness, false)
        .OnComplete([board] {
            // The container is taken to rest at the origin; any other position it had before the
            // shake is lost here.
            if (Creator* live = board.Get()) live->GetTransform().SetPosition(Engine::Vector3(0, 0, 0));
        });
}

// Tiles already gone are skipped, and the wait applies even to an empty list.
Engine::Routine GameMode::RemoveItemsRoutine(std::vector<Engine::Ref<Item>> items) {
    for (const Engine::Ref<Item>& tile : items)
        if (Item* item = tile.Get()) item->Destruct();
    co_yield Engine::Wait::Seconds(RemoveItemsWait);
}

Engine::Routine GameMode::OnRemoveItems(std::vector<Engine::Ref<Item>> items) {
    co_yield RemoveItemsRoutine(std::move(items));
    co_yield GoRecursiveDown();
}

// Tiles that are not an ISpriteItem are passed over. Unlike the other guarded operations here,
// this one ends without a settling.
Engine::Routine GameMode::OnChangeImages(std::vector<Engine::Ref<Item>> items, std::vector<int32_t>) {
    for (const Engine::Ref<Item>& tile : items)
        if (auto* picture = dynamic_cast<ISpriteItem*>(tile.Get())) picture->ResetSprite();
    ImagesChanged.Raise();
    co_yield Engine::Wait::Seconds(ChangeImagesWait);
}

// Cuts each block into random pieces by unlinking neighbours. A block of 3 with a first piece of 1
// has end = 1, so the link right of tile 0 is cut and n = 2 tiles remain.
Engine::Routine GameMode::OnSmashBlocks(std::vector<std::vector<Engine::Ref<Item>>> blocks) {
    for (const auto& block : blocks) {
        auto n = static_cast<int32_t>(block.size());
        int32_t end = 0;
        while (n > 0) {
            // The bound never exceeds n, so end stays within the block, and a piece of at least 1
            // makes the loop finish.
            const int32_t bound = std::min(n, LongestPiece + 1);
            const int32_t piece = bound > 1 ? Engine::Random::Range(1, bound) : 1;
            n -= piece;
            end += piece;
            auto* last = dynamic_cast<AnchoredItem*>(block[static_cast<size_t>(end - 1)].Get());
            if (!last || !last->Right()) continue;
            // Both ends of the link are cleared; otherwise one tile would still count the other as
            // its neighbour.
            last->Right()->SetLeft(nullptr);
            last->SetRight(nullptr);
        }
    }
    co_yield GoRecursiveDown();
}

// Picks no cells itself: each tile glides to the cell the board already holds for it, so new cells
// must be assigned before the call.
Engine::Routine GameMode::OnShuffle(std::vector<Engine::Ref<Item>> items) {
    for (const Engine::Ref<Item>& tile : items) {
        Item* item = tile.Get();
        Creator* creator = _creator.Get();
        if (!item || !creator) continue;
        const Engine::Vector2 at = creator->Grid().GetPosition(creator->GetCoord(item));
        Engine::Tween::Move(item, Engine::Vector3(at.x, at.y, 0), ShuffleDuration)
            .SetEase(Engine::Ease::InOutCirc);
    }
    // As long as the glide, so the settling starts once the tiles have arrived.
    co_yield Engine::Wait::Seconds(ShuffleDuration);
    co_yield GoRecursiveDown();
}

} // namespace Vesk::Quillo
