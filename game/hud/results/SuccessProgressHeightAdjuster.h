#pragma once
// Keeps a bar Step times as wide as it is high, whatever width its layout gives it: at creation
// and every frame its height becomes its width divided by Step (9 unless set), so the round unit
// marks along the reward bar stay round.
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/ui/core/RectTransform.h"
#include "framework/BaseBehaviour.h"

namespace Vesk::Quillo {

class SuccessProgressHeightAdjuster : public BaseBehaviour {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.SuccessProgressHeightAdjuster")
    static constexpr int DefaultStep = 9;

    explicit SuccessProgressHeightAdjuster(Engine::RectTransform* transform = nullptr, int step = DefaultStep)
        : _transform(transform), _step(step) {}

    int Step() const { return _step; }

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void Adjust();

    Engine::Ref<Engine::RectTransform> _transform;
    int _step = DefaultStep;
};

} // namespace Vesk::Quillo
