#pragma once
// The first thing the game makes, in the boot scene: at creation it sets the frame rate the game
// is paced at, keeps its object for the whole run (whatever rides on it lives as long), takes the
// device's language for the texts and loads the scene after its own in the build order, the game
// scene. It does nothing more.
#include "engine/core/TypeName.h"
#include "framework/BaseBehaviour.h"

namespace Vesk::Quillo {

class MainManager : public BaseBehaviour {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.MainManager")
    static constexpr int TargetFrameRate = 60;

protected:
    void OnCreated() override;
};

} // namespace Vesk::Quillo
