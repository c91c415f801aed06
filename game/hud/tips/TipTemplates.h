#pragma once
// The templates of the tips' overlays and of the booster glow, each named after its class:
// "ItemTutorialOverlay", "BoosterTutorialOverlay", "WarningTutorialOverlay",
// "EmptyTutorialOverlay" and "BoosterTutorialGlow". Registered once per process.
//
// An overlay lays a dimming veil over the board in the world at sorting order 101, just under the
// order 102 a tip lifts its target to, so the explained tiles or lights stand out of it; its
// full-screen tap target and speech bubble are on the play screen's canvas, over everything. The
// glow is on that canvas too, over the lifted button.
namespace Vesk::Quillo::TipTemplates {

// Under the order a tip lifts its target to.
inline constexpr int VeilOrder = 101;
// The glow draws over the lifted button.
inline constexpr int GlowOrder = 103;

void Register();

} // namespace Vesk::Quillo::TipTemplates
