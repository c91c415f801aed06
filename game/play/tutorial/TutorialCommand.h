#pragma once
// One scripted drag of the tutorial level: a hand that shows which tile to drag where, a glow on
// the target cell, and the tiles the player must leave alone meanwhile. The commands differ only
// in their cells (rows counted from the top).
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Sequence.h"
#include "framework/Coord.h"

#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Vesk::Quillo {

class GameMode;

class TutorialCommand {
public:
    static constexpr std::string_view HandGestureTemplate = "HandGesture";
    static constexpr std::string_view TileGlowTemplate = "SingleGlow";
    static constexpr float GrowSeconds = 0.2f;
    static constexpr float MoveSeconds = 0.4f;
    static constexpr float PressedScale = 0.6f;
    static constexpr float PauseSeconds = 1.f;

    explicit TutorialCommand(GameMode* gameMode) : _gameMode(gameMode) {}
    virtual ~TutorialCommand();

    virtual Coord FromCell() const = 0;
    virtual Coord ToCell() const = 0;
    // The cells whose tiles may not be touched while the command is current.
    virtual std::vector<Coord> DisabledCoords() const = 0;

    // Shows the hand and the glow and makes the listed tiles untouchable.
    virtual Engine::Routine Initialize();
    virtual Engine::Routine Execute();
    // Takes the hand and the glow away; a second call finds nothing left.
    virtual void Destroy();

    void SetInteractableTutorialItems(bool enabled);

    // Where the hand rests between gestures: the middle of the row below the board.
    Engine::Vector3 Center() const { return _center; }
    Engine::GameObject* HandGesture() const { return _handGesture.Get(); }
    Engine::GameObject* TileGlow() const { return _tileGlow.Get(); }

protected:
    GameMode* Mode() const;

private:
    // The mode that owns the command and outlives it.
    GameMode* _gameMode;
    Engine::Vector3 _center;
    Engine::Ref<Engine::GameObject> _handGesture;
    Engine::Ref<Engine::GameObject> _tileGlow;
    Engine::Sequence _sequence;
};

// The first drag: the tile at (3, 4) one cell to the left.
class Tutorial1 final : public TutorialCommand {
public:
    using TutorialCommand::TutorialCommand;
    Coord FromCell() const override { return Coord(3, 4); }
    Coord ToCell() const override { return Coord(2, 4); }
    std::vector<Coord> DisabledCoords() const override {
        return {Coord(5, 3), Coord(0, 4), Coord(1, 4), Coord(5, 4), Coord(0, 5),
                Coord(1, 5), Coord(2, 5), Coord(3, 5), Coord(4, 5), Coord(5, 5)};
    }
};

// The second drag: the tile at (5, 3) one cell to the left.
class Tutorial2 final : public TutorialCommand {
public:
    using TutorialCommand::TutorialCommand;
    Coord FromCell() const override { return Coord(5, 3); }
    Coord ToCell() const override { return Coord(4, 3); }
    std::vector<Coord> DisabledCoords() const override {
        return {Coord(5, 4), Coord(0, 5), Coord(1, 5), Coord(2, 5), Coord(3, 5), Coord(4, 5), Coord(5, 5)};
    }
};

} // namespace Vesk::Quillo
