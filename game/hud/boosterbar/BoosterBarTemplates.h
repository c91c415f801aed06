#pragma once
// The templates of the booster bar's buttons, the out-of-stock offers and the treasure booster
// popup, each named after its class's short name (buttons are loaded by the name their booster
// class gives, popups by the popup stack). Registered once per process; texts are taken from the
// localization when a template is built.
namespace Engine {
class GameObject;
}

namespace Vesk::Quillo {
class BoosterButtons;
}

namespace Vesk::Quillo::BoosterBarTemplates {

inline constexpr float ButtonSize = 190;
inline constexpr float ButtonSpacing = 36;

void Register();

// An empty bar that lays its buttons out in a row, centred, in the order they stand under it.
// The caller places it.
BoosterButtons* BuildBar(Engine::GameObject* parent);

} // namespace Vesk::Quillo::BoosterBarTemplates
