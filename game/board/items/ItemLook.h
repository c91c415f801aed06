#pragma once
// What the item kinds share in drawing themselves: finding the renderers their template made,
// block-edge names, drawing order, dimming and the appear and disappear scale tweens.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"
// Before the tween headers: JsonConvert.h's Sequence concept clashes with Engine::Sequence otherwise.
#include "engine/json/JsonConvert.h"
#include "engine/tween/Tween.h"

#include <string>
#include <string_view>

namespace Vesk::Quillo {

class AnchoredItem;

class ItemLook {
public:
    static constexpr float ShowDuration = 0.2f;
    static constexpr float HideDuration = 0.2f;
    static constexpr float HideDelayMax = 0.2f;

    // The renderer on the descendant of that name (depth first), or null.
    static Engine::SpriteRenderer* FindSprite(const Engine::GameObject& root, std::string_view name);
    static Engine::GameObject* FindChild(const Engine::GameObject& root, std::string_view name);

    // "Single", "Left", "Middle" or "Right" by the item's Left and Right links. Blocks drawn
    // without a single piece (sliding and wide frames) show an unlinked cell as "Middle".
    static std::string EdgeName(const AnchoredItem& item, bool hasSingle = true);
    // Shows the named sprite (nothing for a null renderer; a missing sprite draws nothing).
    static void SetSprite(Engine::SpriteRenderer* renderer, const std::string& spriteName);

    // The renderer's sorting group takes the order, else the renderer itself.
    static void SetOrder(Engine::SpriteRenderer* renderer, int order);
    // Keeps the renderer's colour and sets its alpha.
    static void SetAlpha(Engine::SpriteRenderer* renderer, float alpha);
    // White at the given alpha.
    static void SetWhite(Engine::SpriteRenderer* renderer, float alpha);
    // The collider of the item's object follows its enabled state.
    static void SetColliderEnabled(Engine::GameObject& object, bool enabled);

    // Grows the object to full size (out-back) after killing the running appear tween.
    static void Show(Engine::GameObject& object, Engine::Tween& tween);
    // Shrinks it to nothing (in-back), optionally after a random delay of up to HideDelayMax.
    static void Hide(Engine::GameObject& object, Engine::Tween& tween, bool randomDelay);
};

} // namespace Vesk::Quillo
