#pragma once
// A dynamite that blows up when it goes off: after a short fuse it hits each of the eight cells
// around it once, rows from the one above to the one below, each left to right. Its fuse burns
// only while the item is enabled, so a dynamite waiting in a preview row does not burn.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeName.h"
#include "engine/particles/ParticleSystem.h"
#include "game/board/boosteritems/BoosterItem.h"

namespace Vesk::Quillo {

class DynamiteItem : public BoosterItem {
public:
    static constexpr float Duration = 0.3f;  // seconds from going off to completion
    static constexpr float FuseDelay = 0.1f; // seconds before the hits

    QUILLO_TYPE_NAME("Vesk.Quillo.DynamiteItem")
    std::string_view ClassName() const override { return ShortTypeName(); }

    static Engine::GameObject* CreateTemplate(Engine::GameObject* parent);

    Engine::ParticleSystem* Fuze() const { return _fuze.Get(); }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnClick() override;
    void OnIsEnabledChanged(bool isEnabled) override;
    void OnOrderChanged(int32_t order) override;
    Outcome OnExecuted() override;

private:
    Engine::Routine Explosion(float duration);
    void UpdateFuze();

    Engine::Ref<Engine::ParticleSystem> _fuze;
};

} // namespace Vesk::Quillo
