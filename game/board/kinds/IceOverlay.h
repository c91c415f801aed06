#pragma once
// The ice over a frozen picture, jail or vault tile. It shows while the tile has more than one
// layer left; when the tile's health falls to 1 the ice breaks: it goes, its shards fly, the tile
// shakes and the ice sound plays. After that the tile looks and plays like its unfrozen kind.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
// Before the tween headers: JsonConvert.h's Sequence concept clashes with Engine::Sequence otherwise.
#include "engine/json/JsonConvert.h"
#include "engine/tween/Tween.h"
#include "framework/IAudioService.h"

#include <cstdint>

namespace Vesk::Quillo {

class IceOverlay {
public:
    static constexpr float ShakeDuration = 0.3f;
    static constexpr float ShakeStrength = 30; // degrees about the axis facing the viewer
    static constexpr int ShakeVibrato = 30;
    static constexpr float ShakeRandomness = 90;

    void Bind(Engine::SpriteRenderer* renderer) { _renderer = renderer; }
    Engine::SpriteRenderer* Renderer() const { return _renderer.Get(); }
    bool IsShown() const;

    // Shows the ice for a tile of this health.
    void ShowFor(int32_t health);
    // The ice breaks on the tile: overlay hidden, "FreezeDestruct" at the tile, the tile's rotation
    // shaken and put back straight, the ice sound.
    void Break(Engine::GameObject& tile, IAudioService& audio);
    // Stops a running shake (before the tile goes, or before it breaks again).
    void Kill() { _tweener.Kill(); }
    bool IsShaking() const { return _tweener.IsActive(); }

private:
    Engine::Ref<Engine::SpriteRenderer> _renderer;
    Engine::Tween _tweener;
};

} // namespace Vesk::Quillo
