#pragma once
// An item linked to the neighbouring cells of its block. Blocks here are horizontal, so only Left
// and Right are ever set; Top and Bottom are walked like them wherever links are followed.
// Setting a link never sets the reverse one: whoever links two cells sets both sides.
#include "engine/core/Ref.h"
#include "game/board/items/DamageableItem.h"

#include <vector>

namespace Vesk::Quillo {

class AnchoredItem : public DamageableItem {
public:
    AnchoredItem* Left() const { return _left.Get(); }
    virtual void SetLeft(AnchoredItem* item);
    AnchoredItem* Right() const { return _right.Get(); }
    virtual void SetRight(AnchoredItem* item);
    AnchoredItem* Top() const { return _top.Get(); }
    virtual void SetTop(AnchoredItem* item);
    AnchoredItem* Bottom() const { return _bottom.Get(); }
    virtual void SetBottom(AnchoredItem* item);

    // The item and every item reached from it along Left, Right, Top and Bottom links, each once.
    std::vector<AnchoredItem*> LinkedItems();

protected:
    AnchoredItem() = default;

    // A link changed: kinds pick their block-edge sprites here.
    virtual void OnAnchoredItemChanged();
    // Raises Click, then every cell of the block plays its click animation.
    void OnClick() override;
    void OnTeardown() override;

private:
    void SetLink(Engine::Ref<AnchoredItem>& link, AnchoredItem* item);

    Engine::Ref<AnchoredItem> _left;
    Engine::Ref<AnchoredItem> _right;
    Engine::Ref<AnchoredItem> _top;
    Engine::Ref<AnchoredItem> _bottom;
};

} // namespace Vesk::Quillo
