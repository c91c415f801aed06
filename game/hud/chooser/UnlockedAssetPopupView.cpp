/*
 * Fills the earn popup's preview cards from one picture set, found by its index. Initialize checks
 * its loosely typed parameters first, then walks cards and sprites side by side, pairing them by
 * position.
 */
#include "game/hud/chooser/UnlockedAssetPopupView.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/data/pictures/AssetDataManager.h"

#include <cstdint>
#include <stdexcept>

namespace Vesk::Quillo {

UnlockedAssetPopupView::UnlockedAssetPopupView(const Parts& parts)
    : EarnItemPopupView(parts.Close, parts.StarBurst), _customizeButton(parts.Customize) {
    // A null entry keeps its slot, so card i still pairs with sprite i; Initialize skips it.
    for (Engine::Image* card : parts.Items)
        _items.emplace_back(card);
}

void UnlockedAssetPopupView::Initialize(std::vector<std::any> parameters) {
    // The pointer form of any_cast gives null on a type mismatch, and the type must match exactly:
    // a size_t index throws too.
    const int32_t* index = parameters.empty() ? nullptr : std::any_cast<int32_t>(&parameters[0]);
    if (!index) throw std::invalid_argument("UnlockedAssetPopupView takes a picture-set index first.");
    if (parameters.size() == 2)
        if (const bool* show = std::any_cast<bool>(&parameters[1]))
            if (Engine::Button* customize = _customizeButton.Get())
                customize->GetGameObject().SetActive(*show);

    const Asset* asset = AssetDataManager::GetAsset(*index);
    // An unknown index is not fatal: the cards keep their colour and lose their pictures.
    if (!asset)
        Engine::Log::Warning(
            Engine::Format("Picture set index {0} names no set; the unlocked popup shows none.", *index));
    const Asset::SpriteList shown = asset ? asset->GetShownSprites() : Asset::SpriteList();
    for (size_t i = 0; i < _items.size(); ++i) {
        Engine::Image* card = _items[i].Get();
        if (!card) continue;
        if (asset) card->SetColor(asset->BackgroundColor);
        Engine::GameObject* first = card->GetGameObject().Child(0);
        if (Engine::Image* picture = first ? first->GetComponent<Engine::Image>() : nullptr) {
            // With two sprites and three cards, card 2 gets null and is switched off.
            picture->SetSprite(i < shown.size() ? shown[i] : nullptr);
            // An image without a sprite would draw a plain white square.
            picture->SetEnabled(picture->GetSprite() != nullptr);
        }
    }
}

} // namespace Vesk::Quillo
