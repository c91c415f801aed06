#pragma once
// A rocket that clears its row when it goes off: it splits into two heads that fly out of the
// board to the left and right, each hitting the playable cells of the row as it reaches them,
// nearest first and at most one per frame. The rocket completes once the farther head has had
// time to leave the board; the heads fly on for 2 s more and destroy themselves.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeName.h"
#include "framework/Coord.h"
#include "game/board/specials/BoosterItem.h"
#include "game/board/specials/HorizontalRocketHead.h"

#include <deque>

namespace Vesk::Quillo {

class HorizontalRocketItem : public BoosterItem {
public:
    static constexpr float Speed = 15;       // head speed, world units per second
    static constexpr float HeadLifetime = 2; // seconds the heads outlive the rocket

    QUILLO_TYPE_NAME("Vesk.Quillo.HorizontalRocketItem")
    std::string_view ClassName() const override { return ShortTypeName(); }

    static Engine::GameObject* CreateTemplate(Engine::GameObject* parent);

    HorizontalRocketHead* LeftRocket() const { return _leftRocket.Get(); }
    HorizontalRocketHead* RightRocket() const { return _rightRocket.Get(); }

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnClick() override;
    void OnOrderChanged(int32_t order) override;
    Outcome OnExecuted() override;

private:
    Engine::Routine Flight();
    void HitNext(std::deque<Coord>& coords, const HorizontalRocketHead* head, int32_t factor);

    Engine::Ref<HorizontalRocketHead> _rightRocket;
    Engine::Ref<HorizontalRocketHead> _leftRocket;
    float _duration = 0;
    Coord _coord = Coord::Default;
    float _speed = Speed;
    std::deque<Coord> _leftCoords;
    std::deque<Coord> _rightCoords;
};

} // namespace Vesk::Quillo
