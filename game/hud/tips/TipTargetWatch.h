#pragma once
// Put on a tip's target for as long as the tip waits on it: tells the tip when the target's object
// is destroyed (a pause clears the booster bar, a new level fills it anew), so that the tip does
// not wait for a press that can never come.
#include "engine/core/Event.h"
#include "framework/BaseBehaviour.h"

namespace Vesk::Quillo {

class TipTargetWatch : public BaseBehaviour {
public:
    Engine::Event<> Gone;

protected:
    void OnTeardown() override {
        BaseBehaviour::OnTeardown();
        Gone.Raise();
    }
};

} // namespace Vesk::Quillo
