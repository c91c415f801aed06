#pragma once
// A jelly: a one-cell obstacle that yields to a neighbour's removal and to special items. At each
// rise the jelly chosen by JellyExecuter swallows a neighbouring plain tile (lost, not collected)
// and a new jelly grows in its cell; the jelly that spread then asks for a wait after the rise.
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/items/DamageableItem.h"
#include "game/board/items/IItemUpDuration.h"
#include "game/board/items/PopItemLook.h"

namespace Vesk::Quillo {

class JellyItem : public DamageableItem, public IItemUpDuration {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.JellyItem")
    std::string_view ClassName() const override { return ShortTypeName(); }

    static constexpr float SpreadUpDuration = 0.5f;

    // The wait asked after a rise, handed out once.
    float Duration() override;

    // Binds the item, and the executer when no game mode holds it yet.
    void Initialize(IItemBehaviour* behaviour) override;
    void TakeDamage(const DamagingPtr& damaging) override;
    void Destruct() override;
    // A new jelly in the board cell of that world position, made and placed by the board
    // container; null when the item follows no game mode or the cell cannot take it.
    JellyItem* CreateItem(Engine::Vector3 position);

    void Show() override;
    void Hide() override;

    static Engine::GameObject* CreateTemplate(Engine::GameObject* parent);

protected:
    void OnCreated() override;
    void OnTeardown() override;
    void OnOrderChanged(int32_t order) override;
    void OnIsEnabledChanged(bool isEnabled) override;
    void OnClick() override;
    void OnUpStarted() override;

    float _upDuration = 0;

private:
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    PopItemLook _look;
};

} // namespace Vesk::Quillo
