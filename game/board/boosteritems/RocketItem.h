#pragma once
// What the two rockets share: going off, a rocket splits into two heads that fly out of the board
// in opposite directions along its line at 15 units per second, each hitting the queued cells of
// the line as it reaches them, nearest first. A long frame may carry a head over several cells;
// each of them is hit, in order, so the board ends the same whatever the frame rate. The rocket
// completes once the farther head has had time to leave the board; the heads fly on for 2 s more
// and destroy themselves.
//
// A kind gives its line: the axis, its two heads (the one towards the lower cell numbers first)
// and whether only the cells holding a tile when it goes off are queued.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/Coord.h"
#include "game/board/boosteritems/BoosterItem.h"
#include "game/board/boosteritems/RocketHead.h"

#include <array>
#include <cstdint>
#include <deque>
#include <string_view>

namespace Vesk::Quillo {

class RocketItem : public BoosterItem {
public:
    static constexpr float Speed = 15;       // head speed, world units per second
    static constexpr float HeadLifetime = 2; // seconds the heads outlive the rocket

    struct HeadPart {
        std::string_view Name; // the head's child in the template
        std::string_view Sprite;
        int32_t Factor; // its direction along the axis, +1 or -1
    };
    struct Line {
        RocketHead::Axis Axis;
        std::array<HeadPart, 2> Heads;
        // Queue only the cells that hold a tile when the rocket goes off, and skip (but keep) a
        // queued cell emptied meanwhile; otherwise every playable cell is queued and an empty one
        // is passed.
        bool OnlyTiles;
    };

    // The head towards the lower cell numbers (0) or the higher ones (1).
    RocketHead* Head(size_t index) const { return _heads[index].Get(); }

protected:
    explicit RocketItem(const Line& line) : _line(line) {}

    template <class THead>
    static Engine::GameObject* BuildRocket(Engine::GameObject* root, const std::string& sprite,
                                           const Line& line);

    void OnCreated() override;
    void OnFrame() override;
    void OnClick() override;
    void OnOrderChanged(int32_t order) override;
    Outcome OnExecuted() override;

private:
    static Engine::GameObject* AddHead(Engine::GameObject* root, const HeadPart& part);
    void Queue();
    Engine::Routine Flight();
    // Hits the queued cells the head has reached (every queued cell when passedAll).
    void HitReached(size_t index, bool passedAll);
    float AlongAxis(Engine::Vector3 position) const;

    const Line& _line;
    std::array<Engine::Ref<RocketHead>, 2> _heads;
    float _duration = 0;
    Coord _coord = Coord::Default;
    float _speed = Speed;
    std::array<std::deque<Coord>, 2> _coords;
};

template <class THead>
Engine::GameObject* RocketItem::BuildRocket(Engine::GameObject* root, const std::string& sprite,
                                            const Line& line) {
    BuildParts(root, sprite, false);
    for (const HeadPart& part : line.Heads)
        AddHead(root, part)->AddComponent<THead>();
    return root;
}

} // namespace Vesk::Quillo
