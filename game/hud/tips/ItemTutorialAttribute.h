#pragma once
// The tip of a tile kind or special item: the block it points at is lifted over the tip's overlay
// (sorting order 102) while a bubble explains it; a tap puts the block back and records the tip.
#include "game/board/records/ItemType.h"
#include "game/hud/tips/TutorialAttribute.h"

#include <cstdint>
#include <initializer_list>

namespace Vesk::Quillo {

class ItemTutorialAttribute : public TutorialAttribute {
public:
    // The order a tip lifts its target to, over the overlay.
    static constexpr int32_t TipOrder = 102;

    ItemTutorialAttribute(std::string_view type, std::string_view localizationKey)
        : TutorialAttribute(type, localizationKey) {}

    // The block being shown (empty while none is).
    const TipBlock& Block() const { return _block; }

protected:
    void OnExecute(const TipTarget& data) override;
    void OnOverlayClick() override;

    // A special item's kinds join the pool the game mode draws from, each once, in this order.
    static void Introduce(std::initializer_list<ItemType> kinds);

    void RestoreTargets() override;

private:
    TipBlock _block;
    int32_t _order = 0;
};

// The special items' tips: met once, their kinds may be earned from then on.
class HorizontalItemTutorialAttribute : public ItemTutorialAttribute {
public:
    HorizontalItemTutorialAttribute(std::string_view type, std::string_view localizationKey);
};

class VerticalItemTutorialAttribute : public ItemTutorialAttribute {
public:
    VerticalItemTutorialAttribute(std::string_view type, std::string_view localizationKey);
};

class RainbowItemTutorialAttribute : public ItemTutorialAttribute {
public:
    RainbowItemTutorialAttribute(std::string_view type, std::string_view localizationKey);
};

class DynamiteItemTutorialAttribute : public ItemTutorialAttribute {
public:
    DynamiteItemTutorialAttribute(std::string_view type, std::string_view localizationKey);
};

} // namespace Vesk::Quillo
