#pragma once
// A jelly: a one-cell obstacle that spreads into a neighbouring plain tile at a rise (the spread
// comes with the jelly's own rules). It asks for a wait after a rise when it has spread.
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/DamageableItem.h"
#include "game/board/IItemUpDuration.h"
#include "game/board/PopItemLook.h"

namespace Vesk::Quillo {

class JellyItem : public DamageableItem, public IItemUpDuration {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.JellyItem")
    std::string_view ClassName() const override { return ShortTypeName(); }

    // The wait asked after a rise, handed out once.
    float Duration() override;

    void Show() override;
    void Hide() override;

    static Engine::GameObject* CreateTemplate(Engine::GameObject* parent);

protected:
    void OnCreated() override;
    void OnTeardown() override;
    void OnOrderChanged(int32_t order) override;
    void OnIsEnabledChanged(bool isEnabled) override;
    void OnClick() override;

    float _upDuration = 0;

private:
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    PopItemLook _look;
};

} // namespace Vesk::Quillo
