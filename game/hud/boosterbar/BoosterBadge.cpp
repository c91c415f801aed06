/*
 * Ignores a count equal to the last one; the starting -1 differs from every stock of 0 or more, so
 * a first count of 0 still draws its plus sign.
 */
#include "game/hud/boosterbar/BoosterBadge.h"

#include "engine/core/HtmlColor.h"

#include <string>

namespace Vesk::Quillo {

void BoosterBadge::SetCount(int32_t count) {
    if (count == _count) return;
    _count = count;
    OnCountChanged();
}

void BoosterBadge::OnCountChanged() {
    Engine::Text* text = _text.Get();
    if (!text) return;
    const bool empty = _count == 0;
    text->SetColor(*Engine::HtmlColor::Parse(empty ? EmptyColor : CountColor));
    text->SetText(empty ? std::string(EmptyText) : std::to_string(_count));
}

} // namespace Vesk::Quillo
