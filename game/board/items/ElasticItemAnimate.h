#pragma once
// Squashes the object it sits on and lets it spring back: Y scale 0.7, then 1 over 1 s, elastic.
// Before the tween headers: JsonConvert.h's Sequence concept clashes with Engine::Sequence otherwise.
#include "engine/json/JsonConvert.h"
#include "engine/tween/Tween.h"
#include "game/board/items/ItemAnimate.h"

namespace Vesk::Quillo {

class ElasticItemAnimate : public ItemAnimate {
public:
    static constexpr float SquashedScaleY = 0.7f;
    static constexpr float Duration = 1.f;

    void Execute() override;

protected:
    void OnTeardown() override;

private:
    Engine::Tween _tween;
};

} // namespace Vesk::Quillo
