#pragma once
// The templates of the popups the menu and pause screens open, each named after its class's short
// name (how the popup stack loads them). Registered once per process; texts are taken from the
// localization when a popup is built, so they follow the language in use.
namespace Vesk::Quillo::HudPopupTemplates {

void Register();

} // namespace Vesk::Quillo::HudPopupTemplates
