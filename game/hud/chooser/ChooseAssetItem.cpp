/*
 * Puts the sprite on the child picture and the colour on the tile's own Image, skipping whichever
 * is absent.
 */
#include "game/hud/chooser/ChooseAssetItem.h"

#include "engine/core/GameObject.h"

namespace Vesk::Quillo {

void ChooseAssetItem::Initialize(std::shared_ptr<Engine::Sprite> sprite, Engine::Color color) {
    if (Engine::Image* picture = _image.Get()) picture->SetSprite(std::move(sprite));
    if (auto* tile = GetComponent<Engine::Image>()) tile->SetColor(color);
}

} // namespace Vesk::Quillo
