#pragma once
// The templates of the picture-set chooser, its preview tile, its five row buttons and the
// picture-set-unlocked popup, each named after its class's short name. Registered once per
// process; texts come from the localization when a template is built.
namespace Vesk::Quillo::ChooserTemplates {

void Register();

} // namespace Vesk::Quillo::ChooserTemplates
