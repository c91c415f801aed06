/*
 * Declares a default tile with one extra sprite, which the overridden hooks keep in step with the
 * tile's state.
 */
#pragma once
// A picture tile under ice: Health 2 shows the ice, Health 1 is a plain tile.
#include "engine/core/TypeName.h"
#include "game/board/BaseDefaultItem.h"
#include "game/board/IDefaultShuffleItem.h"
#include "game/board/IHammerItem.h"

namespace Vesk::Quillo {

class FrozenItem : public BaseDefaultItem, public IDefaultShuffleItem, public IHammerItem {
public:
    // This name also names the root object of the template.
    QUILLO_TYPE_NAME("Vesk.Quillo.FrozenItem")
    std::string_view ClassName() const override { return ShortTypeName(); }

    void SetHealth(int32_t health) override;

    static Engine::GameObject* CreateTemplate(Engine::GameObject* parent);

protected:
    void OnCreated() override;
    void OnOrderChanged(int32_t order) override;
    void OnIsEnabledChanged(bool isEnabled) override;
    void OnAnchoredItemChanged() override;

private:
    // Found in OnCreated under the child name "Freeze"; SetHealth tolerates it being null.
    Engine::Ref<Engine::SpriteRenderer> _freezeSpriteRenderer;
};

} // namespace Vesk::Quillo
