#pragma once
// The scene object under which the screen views sit as direct children. It hides every one of
// them at creation; they stay active and are shown only by the state that begins over them.
#include "engine/core/TypeName.h"
#include "framework/BaseBehaviour.h"

namespace Vesk::Quillo {

class HUDManager : public BaseBehaviour {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.HUDManager")

protected:
    void OnCreated() override;
};

} // namespace Vesk::Quillo
