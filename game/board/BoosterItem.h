#pragma once
// The base of the special items (rockets, dynamite, rainbow): one picture below a "Container"
// that pops in when shown, faded in a preview row. Going off and its effects come with the
// special items' own rules.
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/DamageableItem.h"
#include "game/board/PopItemLook.h"

#include <string>

namespace Vesk::Quillo {

class BoosterItem : public DamageableItem {
public:
    void Show() override;
    void Hide() override;

protected:
    BoosterItem() = default;

    // The template: root, "Container", then a "Body" (with the click wobble when asked) holding
    // the "Sprite".
    static Engine::GameObject* BuildParts(Engine::GameObject* root, const std::string& spriteName,
                                          bool clickAnimation);

    void OnCreated() override;
    void OnTeardown() override;
    void OnOrderChanged(int32_t order) override;
    void OnIsEnabledChanged(bool isEnabled) override;

    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;

private:
    PopItemLook _look;
};

} // namespace Vesk::Quillo
