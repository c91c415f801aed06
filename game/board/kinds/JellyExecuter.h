#pragma once
// Decides which jelly spreads at a rise of the rows. Every jelly registers itself; the first jelly
// bound to a level's game mode binds the executer to it. At each rise the first jelly to ask gets
// the choice made: one enabled jelly beside a plain picture tile of health 1, and one such tile,
// drawn at random; every later jelly of that rise gets the same answer, until the rise completes.
// At most one jelly on the whole board spreads per rise.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/board/items/IItemBehaviour.h"

#include <optional>
#include <random>
#include <vector>

namespace Vesk::Quillo {

class Item;
class JellyItem;

class JellyExecuter {
public:
    struct JellyResult {
        Engine::Ref<Quillo::JellyItem> JellyItem;
        Engine::Ref<Item> Target;
    };

    // The one executer of the process, made on first use.
    static JellyExecuter& Instance();

    // Adds the jelly once; a destroyed jelly drops out.
    void Register(JellyItem* item);
    void Unregister(JellyItem* item);
    // Binds to the game mode unless one is bound already; its end unbinds.
    void Initialize(IItemBehaviour* behaviour);
    // The spread of the current rise, or none when no jelly can spread.
    std::optional<JellyResult> GetExecuteItem();

    IItemBehaviour* Behaviour() const { return _behaviour.Get(); }
    size_t Count() const;

    // Forgets everything (World::Reset calls it).
    void Reset();

private:
    JellyExecuter();
    void Unbind();

    std::vector<Engine::Ref<JellyItem>> _items;
    Engine::Ref<IItemBehaviour> _behaviour;
    std::optional<JellyResult> _result;
    Engine::EventToken _upCompletedToken{};
    Engine::EventToken _endedToken{};
    // Seeded from the clock, not from the level's seed: the spread is not part of a level's replay.
    std::mt19937 _random;
};

} // namespace Vesk::Quillo
