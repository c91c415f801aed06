#pragma once
// The stock on a booster button: the count in dark grey, or a yellow "+" at 0 (the press then
// offers more). It redraws only when the count changes; the first count set always draws.
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/ui/widgets/Text.h"
#include "framework/ui/widgets/UIBaseBehaviour.h"

#include <cstdint>
#include <string_view>

namespace Vesk::Quillo {

class BoosterBadge : public UI::UIBaseBehaviour {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.BoosterBadge")

    static constexpr std::string_view EmptyText = "+";
    static constexpr std::string_view CountColor = "#252525";
    static constexpr std::string_view EmptyColor = "#FFD724";

    explicit BoosterBadge(Engine::Text* text) : _text(text) {}

    int32_t Count() const { return _count; }
    void SetCount(int32_t count);

    Engine::Text* Text() const { return _text.Get(); }

protected:
    // Colour first, then text.
    virtual void OnCountChanged();

private:
    Engine::Ref<Engine::Text> _text;
    int32_t _count = -1;
};

} // namespace Vesk::Quillo
