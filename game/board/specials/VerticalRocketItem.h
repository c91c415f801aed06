#pragma once
// A rocket that clears its column when it goes off: it splits into two heads that fly up and down
// out of the board. Only the cells that hold a tile when it goes off are queued; each head hits
// them as it reaches them, nearest first and at most one per frame, and skips a queued cell whose
// tile has gone meanwhile. The rocket completes once the farther head has had time to leave the
// board; the heads fly on for 2 s more and destroy themselves.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeName.h"
#include "framework/Coord.h"
#include "game/board/specials/BoosterItem.h"
#include "game/board/specials/VerticalRocketHead.h"

#include <deque>

namespace Vesk::Quillo {

class VerticalRocketItem : public BoosterItem {
public:
    static constexpr float Speed = 15;       // head speed, world units per second
    static constexpr float HeadLifetime = 2; // seconds the heads outlive the rocket

    QUILLO_TYPE_NAME("Vesk.Quillo.VerticalRocketItem")
    std::string_view ClassName() const override { return ShortTypeName(); }

    static Engine::GameObject* CreateTemplate(Engine::GameObject* parent);

    VerticalRocketHead* UpRocket() const { return _upRocket.Get(); }
    VerticalRocketHead* DownRocket() const { return _downRocket.Get(); }

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnClick() override;
    void OnOrderChanged(int32_t order) override;
    Outcome OnExecuted() override;

private:
    Engine::Routine Flight();
    void HitNext(std::deque<Coord>& coords, const VerticalRocketHead* head, int32_t factor);

    Engine::Ref<VerticalRocketHead> _upRocket;
    Engine::Ref<VerticalRocketHead> _downRocket;
    float _duration = 0;
    Coord _coord = Coord::Default;
    float _speed = Speed;
    std::deque<Coord> _upCoords;
    std::deque<Coord> _downCoords;
};

} // namespace Vesk::Quillo
