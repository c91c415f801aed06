#include "game/hud/chooser/LevelChooseImageButton.h"

#include <string>

namespace Vesk::Quillo {

void LevelChooseImageButton::OnInitialize(const DataPtr& data) {
    Engine::Text* text = _text.Get();
    if (!text || !data) return;
    // A level that is no number was logged when the sets were read; the lock then shows no level.
    std::optional<int32_t> level = AmountAsInteger(data->Amount);
    text->SetText(level ? std::to_string(*level) : std::string());
}

} // namespace Vesk::Quillo
