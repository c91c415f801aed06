#pragma once
// The templates of the level-end popups and their pieces, each named after its class's short name
// (the success and game-over popups, the reward panel) or as the reward bar loads it
// ("VIPLevelRewardPanel"). Registered once per process; texts are taken from the localization
// when a popup is built.
namespace Vesk::Quillo::ResultPopupTemplates {

void Register();

} // namespace Vesk::Quillo::ResultPopupTemplates
