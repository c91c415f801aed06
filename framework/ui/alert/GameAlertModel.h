#pragma once
// The game's alert settings: the default timing and place, and one icon per AlertType drawn from
// the interface art: a round badge in the type's colour with a white glyph on its face.
//
//   Warning  orange badge, "!"        Error    red badge, the close cross
//   Info     blue badge, "i"          Success  green badge, the check mark
//
// Missing art leaves a badge without its glyph, or no icon at all when the badge is missing too.
#include "framework/ui/alert/AlertModel.h"

#include <memory>

namespace Vesk::Quillo {

class GameAlertModel {
public:
    static std::shared_ptr<UI::AlertModel> Create();
    // The badge of one type; nothing for a value outside the four.
    static std::shared_ptr<Engine::Sprite> CreateBadge(AlertType type);
};

} // namespace Vesk::Quillo
