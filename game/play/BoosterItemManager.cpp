/*
 * Places a randomly drawn special item on the board and follows it through its two events until it
 * is done. When an item other than a match booster executes, its run is tracked in _data and the
 * mode's input is locked. The run ends when the tracked item completes or when FixedStep has
 * counted past the margin, and both ways meet in OnBoosterCompleted.
 */
#include "game/play/BoosterItemManager.h"

#include "engine/core/GameObject.h"
#include "framework/IVibrationService.h"
#include "framework/serialization/JsonPrefs.h"
#include "framework/utilities/SeededRandom.h"
#include "game/board/effects/ParticleCreator.h"
#include "game/board/boosteritems/BoosterItem.h"
#include "game/board/boosteritems/IMatchBooster.h"
#include "game/play/BoosterItemListPrefsData.h"

#include <algorithm>

namespace Vesk::Quillo {

GameMode::BoosterItemManager::BoosterItemManager(GameMode* gameMode) : _gameMode(gameMode) {}

GameMode::BoosterItemManager::~BoosterItemManager() {
    Destroy();
}

BoosterItem* GameMode::BoosterItemManager::CreateItem(Engine::Vector3 position) {
    Creator* creator = _gameMode ? _gameMode->GetCreator() : nullptr;
    if (!creator) return nullptr;
    const Coord cell = creator->Grid().GetCoord(position);
    const auto pool = Serialization::JsonPrefs::Read<BoosterItemListPrefsData>();
    // Null entries are left out before the draw, so the index falls on a real record.
    std::vector<std::shared_ptr<ItemData>> records;
    for (const auto& record : pool->Datas)
        if (record) records.push_back(record);
    if (records.empty()) return nullptr;
    // The draw follows the clock, not the level's seed.
    SeededRandom random;
    std::shared_ptr<ItemData> record =
        records[static_cast<size_t>(random.Next(0, static_cast<int32_t>(records.size())))];
    // The copied pointers share the pool's records, so this writes into the record that was read;
    // each draw sets the cell anew.
    record->Position = cell;
    if (creator->FindItem(cell.x, cell.y)) return nullptr;
    auto* item = dynamic_cast<BoosterItem*>(creator->AddItem(*record));
    if (!item) return nullptr;
    InitializeBoosterItem(item);
    // Placed like every board effect, so it removes itself once its sparks are gone.
    ParticleCreator::Create(MagicHitEffect, Engine::Vector3(0, 0, 0), &item->GetGameObject());
    // Raised last, so that listeners receive an item that is subscribed and initialized.
    Created.Raise(item);
    return item;
}

void GameMode::BoosterItemManager::InitializeBoosterItem(BoosterItem* item) {
    if (!item || !_gameMode) return;
    Subscription subscription;
    subscription.Item = item;
    // Both handlers are attached before Initialize, so an event raised during it is not missed.
    subscription.Executed = item->Executed.Add(
        [this](BoosterItem* sender, const BoosterItemEventArgs& args) { Item_Executed(sender, args); });
    subscription.Completed = item->Completed.Add(
        [this](BoosterItem* sender, const BoosterItemEventArgs& args) { Item_Completed(sender, args); });
    _subscriptions.push_back(subscription);
    item->Initialize(_gameMode);
    _items.emplace_back(item);
}

void GameMode::BoosterItemManager::Execute(BoosterItem* item) {
    if (item) item->Execute();
}

void GameMode::BoosterItemManager::Item_Executed(BoosterItem* item, const BoosterItemEventArgs& args) {
    GameMode* mode = _gameMode;
    if (!mode) return;
    mode->Shake();
    if (!dynamic_cast<IMatchBooster*>(item)) {
        mode->VibrationService().Selection();
        // The run with the most time left is tracked. With 1.5 s remaining, a new run of 1 s
        // changes nothing, while one of 1.5 s or 2 s takes over.
        if (!_data || _data->Duration <= args.Duration)
            _data = LastItemData{Engine::Ref<BoosterItem>(item), args.Duration};
    }
    // Only a tracked run gives the lock back, so the lock is taken only when one is tracked.
    if (_data && mode->_interactable) {
        // Reached only while input is open, so _tookLock marks a lock taken here and not one that
        // a routine holds.
        mode->_interactable = false;
        _tookLock = true;
        mode->OnIntractableChanged(false);
    }
}

void GameMode::BoosterItemManager::Item_Completed(BoosterItem* item, const BoosterItemEventArgs&) {
    Unsubscribe(item);
    if (_gameMode)
        if (Creator* creator = _gameMode->GetCreator()) creator->RemoveItem(item);
    if (dynamic_cast<IMatchBooster*>(item)) return;
    // An item whose place was taken by a longer run ends without releasing the lock.
    if (_data && _data->Item.Get() == item) OnBoosterCompleted();
}

void GameMode::BoosterItemManager::FixedStep(float seconds) {
    if (!_data) return;
    // A run of 1 s at steps of 0.02 s reaches zero after about 50 steps. The margin then gives the
    // item's own Completed time to arrive before the run is ended without it, so input does not
    // stay locked.
    _data->Duration -= seconds;
    if (_data->Duration < -OverrunMargin) OnBoosterCompleted();
}

void GameMode::BoosterItemManager::OnBoosterCompleted() {
    GameMode* mode = _gameMode;
    // The item is fetched and the run cleared before anything is raised, so a handler that starts
    // another booster does not have its new run wiped. Completed carries null if the item is
    // already gone.
    BoosterItem* item = _data ? _data->Item.Get() : nullptr;
    _data.reset();
    // A lock that a routine holds is that routine's to release.
    if (_tookLock && mode) {
        _tookLock = false;
        if (!mode->_interactable) {
            mode->_interactable = true;
            mode->OnIntractableChanged(true);
        }
    }
    Completed.Raise(item);
}

void GameMode::BoosterItemManager::Unsubscribe(BoosterItem* item) {
    auto found = std::find_if(_subscriptions.begin(), _subscriptions.end(),
                              [item](const Subscription& s) { return s.Item.Get() == item; });
    if (found == _subscriptions.end()) return;
    item->Executed.Remove(found->Executed);
    item->Completed.Remove(found->Completed);
    _subscriptions.erase(found);
}

// Items can outlive the manager and their handlers capture it, so the handlers are removed here.
// The destructor calls this as well; a second call finds the lists empty.
void GameMode::BoosterItemManager::Destroy() {
    for (const Subscription& subscription : _subscriptions)
        if (BoosterItem* item = subscription.Item.Get()) {
            item->Executed.Remove(subscription.Executed);
            item->Completed.Remove(subscription.Completed);
        }
    _subscriptions.clear();
    _gameMode = nullptr;
    _data.reset();
    _items.clear();
    _tookLock = false;
}

} // namespace Vesk::Quillo
