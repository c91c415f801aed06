#pragma once
// Everything that stands in a board cell: a picture tile, one cell of a block, an obstacle, a
// special item. An item is a scene component on its own object with a 2D collider for the pointer
// and sprite renderers for its look. It reports presses, releases and clicks, knows whether it is
// enabled (false while it waits in a dimmed preview row) and its drawing order, and follows the
// game mode's events once bound to it.
//
// A click is a press and release on the same item within INTERVAL seconds that moved less than
// TAP_FACTOR screen pixels.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "framework/BaseBehaviour.h"
#include "game/board/items/IItemBehaviour.h"
#include "game/board/items/MatchedEventArgs.h"
#include "game/board/items/StepCompletedEventArgs.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vesk::Quillo {

class ISpriteItem;

class Item : public BaseBehaviour,
             public Engine::IPointerDownHandler,
             public Engine::IPointerUpHandler,
             public Engine::IPointerClickHandler {
public:
    static constexpr float INTERVAL = 0.4f;   // seconds a press may last and still be a click
    static constexpr float TAP_FACTOR = 35.f; // screen pixels the pointer may travel in a click

    Engine::Event<Item*> Down;
    Engine::Event<Item*> Up;
    Engine::Event<Item*> Click;

    // The tile's identity from its record; the board names the item's object after it.
    std::optional<std::string> ID;
    // False: the item ignores the pointer (the tutorial locks the tiles the player must not touch).
    bool Interactable = true;

    // The class name, which is also the name of the item's template.
    virtual std::string_view ClassName() const = 0;

    // The item as a picture item, or null for a kind without a picture. The match pass asks this
    // of every pair of neighbours, so the answer is worked out once per item (a kind never changes).
    const ISpriteItem* AsSpriteItem() const;
    ISpriteItem* AsSpriteItem();

    bool IsEnabled() const { return _isEnabled; }
    void SetIsEnabled(bool isEnabled);
    int32_t Order() const { return _order; }
    void SetOrder(int32_t order);

    // The game mode this item follows, or null before Initialize (or once it is gone).
    IItemBehaviour* Behaviour() const { return _behaviour.Get(); }
    // Binds the item to the game mode and follows nine of its events (not Ended).
    virtual void Initialize(IItemBehaviour* behaviour);

    // The kind's appear and disappear animations.
    virtual void Show() = 0;
    virtual void Hide() = 0;

    void OnPointerDown(const Engine::PointerEventData& data) override;
    void OnPointerUp(const Engine::PointerEventData& data) override;
    void OnPointerClick(const Engine::PointerEventData& data) override;

protected:
    Item() = default;

    void OnFrame() override;
    void OnTeardown() override;

    virtual void OnIsEnabledChanged(bool isEnabled);
    virtual void OnOrderChanged(int32_t order);
    virtual void OnDown();
    virtual void OnUp();
    virtual void OnClick();
    virtual void OnStepCompleted(const StepCompletedEventArgs& args);
    virtual void OnMatched(const MatchedEventArgs& args);
    virtual void OnUpStarted();
    virtual void OnUpCompleted();
    virtual void OnDownStarted();
    virtual void OnDownCompleted();
    virtual void OnDropped(bool changed);
    virtual void OnBegan();
    virtual void OnMatchedItemChanged(const std::vector<Item*>& items);

private:
    bool TakesPointer() const { return _isEnabled && Interactable; }
    void Unbind();

    float _tapInterval = INTERVAL;
    bool _isDown = false;
    bool _isEnabled = true;
    Engine::Vector3 _mousePosition;
    int32_t _order = 1;
    Engine::Ref<IItemBehaviour> _behaviour;
    std::array<Engine::EventToken, 9> _tokens{};
    mutable ISpriteItem* _spriteItem = nullptr;
    mutable bool _spriteItemKnown = false;
};

} // namespace Vesk::Quillo
