/*
 * Each panel type here adds only its own type name to ClosedPopupView and hands the close button
 * on to it. The types are siblings with no shared state of their own, so a change to how they
 * close belongs in the base and reaches them all.
 */
#pragma once
// Closable popups that explain one tile kind each, with nothing of their own beyond their
// template. The game explains tiles with the speech-bubble tips; these stay for templates that
// would rather show a panel.
#include "engine/core/TypeName.h"
#include "game/hud/popups/ClosedPopupView.h"

namespace Vesk::Quillo {

// The button may be left out, in which case the base receives null. The constructor is explicit,
// so a button pointer does not turn into a popup unnoticed.
class FrozenTutorialPopupView : public ClosedPopupView {
public:
    // The string repeats the class name with its namespace, so renaming the class means changing
    // both.
    QUILLO_TYPE_NAME("Vesk.Quillo.FrozenTutorialPopupView")
    explicit FrozenTutorialPopupView(Engine::Button* closeButton = nullptr) : ClosedPopupView(closeButton) {}
};

class JailTutorialPopupView : public ClosedPopupView {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.JailTutorialPopupView")
    explicit JailTutorialPopupView(Engine::Button* closeButton = nullptr) : ClosedPopupView(closeButton) {}
};

class JellyTutorialPopupView : public ClosedPopupView {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.JellyTutorialPopupView")
    explicit JellyTutorialPopupView(Engine::Button* closeButton = nullptr) : ClosedPopupView(closeButton) {}
};

class SlidingTutorialPopupView : public ClosedPopupView {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.SlidingTutorialPopupView")
    explicit SlidingTutorialPopupView(Engine::Button* closeButton = nullptr) : ClosedPopupView(closeButton) {}
};

class StoneTutorialPopupView : public ClosedPopupView {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.StoneTutorialPopupView")
    explicit StoneTutorialPopupView(Engine::Button* closeButton = nullptr) : ClosedPopupView(closeButton) {}
};

class VaultTutorialPopupView : public ClosedPopupView {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.VaultTutorialPopupView")
    explicit VaultTutorialPopupView(Engine::Button* closeButton = nullptr) : ClosedPopupView(closeButton) {}
};

class WideTutorialPopupView : public ClosedPopupView {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.WideTutorialPopupView")
    explicit WideTutorialPopupView(Engine::Button* closeButton = nullptr) : ClosedPopupView(closeButton) {}
};

// A panel for a further tile kind takes the same three parts: the base, a name string of its own
// and the forwarded button.
class WoodenTutorialPopupView : public ClosedPopupView {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.WoodenTutorialPopupView")
    explicit WoodenTutorialPopupView(Engine::Button* closeButton = nullptr) : ClosedPopupView(closeButton) {}
};

} // namespace Vesk::Quillo
