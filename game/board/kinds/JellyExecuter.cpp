/*
 * Keeps the list of live jellies and the single spread choice they share. Jellies enter and leave
 * through Register and Unregister, and the first behaviour passed to Initialize supplies the board
 * and the events that end a choice. GetExecuteItem scans the list on the first request, stores its
 * random pick and repeats it until UpCompleted, Ended or Reset clears it.
 */
#include "game/board/kinds/JellyExecuter.h"

#include "engine/core/World.h"
#include "framework/Coord.h"
#include "game/board/container/Creator.h"
#include "game/board/kinds/DefaultItem.h"
#include "game/board/kinds/JellyItem.h"

#include <algorithm>
#include <array>
#include <chrono>

namespace Vesk::Quillo {

namespace {

struct Candidate {
    JellyItem* Jelly;
    std::vector<Item*> Targets;
};

// Left, right, above, below.
constexpr std::array<Coord, 4> Neighbours{Coord(-1, 0), Coord(1, 0), Coord(0, -1), Coord(0, 1)};

} // namespace

JellyExecuter& JellyExecuter::Instance() {
    // The lambda runs once, on the first call, so the reset hook is added a single time however
    // often Instance is called.
    static JellyExecuter* instance = [] {
        static JellyExecuter executer;
        Engine::World::AddResetHook([] { executer.Reset(); });
        return &executer;
    }();
    return *instance;
}

JellyExecuter::JellyExecuter()
    : _random(static_cast<std::mt19937::result_type>(
          std::chrono::steady_clock::now().time_since_epoch().count())) {}

void JellyExecuter::Register(JellyItem* item) {
    if (!item) return;
    // Refs to destroyed jellies are pruned here, so the list does not grow with dead entries from
    // level to level.
    std::erase_if(_items, [](const Engine::Ref<JellyItem>& ref) { return ref.Get() == nullptr; });
    if (std::any_of(_items.begin(), _items.end(), [item](const auto& ref) { return ref.Get() == item; }))
        return;
    _items.emplace_back(item);
}

void JellyExecuter::Unregister(JellyItem* item) {
    std::erase_if(_items, [item](const Engine::Ref<JellyItem>& ref) {
        JellyItem* jelly = ref.Get();
        return jelly == nullptr || jelly == item;
    });
}

size_t JellyExecuter::Count() const {
    return static_cast<size_t>(
        std::count_if(_items.begin(), _items.end(), [](const auto& ref) { return ref.Get() != nullptr; }));
}

void JellyExecuter::Initialize(IItemBehaviour* behaviour) {
    // A bound behaviour that was destroyed reads as null here, so a new one can take its place
    // even if Ended never came.
    if (!behaviour || _behaviour.Get()) return;
    _behaviour = behaviour;
    _result.reset();
    _upCompletedToken = behaviour->UpCompleted().Add([this] { _result.reset(); });
    _endedToken = behaviour->Ended().Add([this] { Unbind(); });
}

void JellyExecuter::Unbind() {
    // The handlers can be removed only while the behaviour lives; the tokens are cleared either
    // way.
    if (IItemBehaviour* behaviour = _behaviour.Get()) {
        behaviour->UpCompleted().Remove(_upCompletedToken);
        behaviour->Ended().Remove(_endedToken);
    }
    _behaviour.Reset();
    _result.reset();
    _upCompletedToken = {};
    _endedToken = {};
}

void JellyExecuter::Reset() {
    Unbind();
    _items.clear();
}

std::optional<JellyExecuter::JellyResult> JellyExecuter::GetExecuteItem() {
    // Only a successful choice is stored; after an empty outcome the next caller scans again.
    if (_result) return _result;
    IItemBehaviour* behaviour = _behaviour.Get();
    Creator* creator = behaviour ? behaviour->GetCreator() : nullptr;
    if (!creator) return std::nullopt;

    std::vector<Candidate> candidates;
    for (const Engine::Ref<JellyItem>& ref : _items) {
        JellyItem* jelly = ref.Get();
        if (!jelly || !jelly->IsEnabled()) continue;
        // A jelly not on the board (in a preview row) has no cell and so no neighbours.
        const Coord cell = creator->GetCoord(jelly);
        if (cell == Coord::Default) continue;
        Candidate candidate{jelly, {}};
        for (const Coord offset : Neighbours) {
            const Coord next(cell.x + offset.x, cell.y + offset.y);
            if (!creator->Grid().IsValid(next)) continue;
            auto* tile = dynamic_cast<DefaultItem*>(creator->FindItem(next.x, next.y));
            if (tile && tile->Health() == 1) candidate.Targets.push_back(tile);
        }
        // A jelly without targets is dropped, so both draws below have a count of at least 1 and
        // count - 1 cannot wrap around.
        if (!candidate.Targets.empty()) candidates.push_back(std::move(candidate));
    }
    if (candidates.empty()) return std::nullopt;

    // The jelly is drawn first, then its tile, so jellies are equally likely whatever their number
    // of targets. With one jelly beside 1 tile and another beside 3, the lone tile has a chance of
    // 1/2 and the others 1/6 each.
    auto pick = [this](size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(_random); };
    const Candidate& chosen = candidates[pick(candidates.size())];
    _result = JellyResult{Engine::Ref<JellyItem>(chosen.Jelly),
                          Engine::Ref<Item>(chosen.Targets[pick(chosen.Targets.size())])};
    return _result;
}

} // namespace Vesk::Quillo
