/*
 * Recomputes the bar's height from its current width and writes it only when it differs.
 */
#include "game/hud/results/SuccessProgressHeightAdjuster.h"

namespace Vesk::Quillo {

void SuccessProgressHeightAdjuster::OnCreated() {
    BaseBehaviour::OnCreated();
    Adjust();
}

void SuccessProgressHeightAdjuster::OnFrame() {
    BaseBehaviour::OnFrame();
    Adjust();
}

void SuccessProgressHeightAdjuster::Adjust() {
    Engine::RectTransform* rect = _transform.Get();
    if (!rect || _step <= 0) return;
    // A width of 900 with a step of 9 gives a height of 100.
    const float height = rect->GetRect().width / static_cast<float>(_step);
    if (rect->SizeDelta().y != height) rect->SetSizeDelta({rect->SizeDelta().x, height});
}

} // namespace Vesk::Quillo
