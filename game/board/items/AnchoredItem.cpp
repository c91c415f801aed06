/*
 * Joins neighbouring items into a block through left, right, top and bottom links, so that a click
 * animates the linked items together and a removed item is forgotten by its neighbours.
 */
#include "game/board/items/AnchoredItem.h"

#include "game/board/items/ItemAnimate.h"

#include <algorithm>

namespace Vesk::Quillo {

// Sets one side only; whoever joins two items must also set the opposite link on the other. An
// unchanged link returns early and so causes no OnAnchoredItemChanged.
void AnchoredItem::SetLink(Engine::Ref<AnchoredItem>& link, AnchoredItem* item) {
    if (link.Get() == item) return;
    link = item;
    OnAnchoredItemChanged();
}

void AnchoredItem::SetLeft(AnchoredItem* item) {
    SetLink(_left, item);
}
void AnchoredItem::SetRight(AnchoredItem* item) {
    SetLink(_right, item);
}
void AnchoredItem::SetTop(AnchoredItem* item) {
    SetLink(_top, item);
}
void AnchoredItem::SetBottom(AnchoredItem* item) {
    SetLink(_bottom, item);
}

void AnchoredItem::OnAnchoredItemChanged() {}

// Starts with this item and follows each direction in a straight line. The item above a right-hand
// neighbour is therefore not reached unless it also lies on one of the four lines.
std::vector<AnchoredItem*> AnchoredItem::LinkedItems() {
    std::vector<AnchoredItem*> items{this};
    auto walk = [&items](AnchoredItem* from, AnchoredItem* (AnchoredItem::*next)() const) {
        // A ring of links (only a broken re-link could make one) ends the walk instead of looping.
        for (AnchoredItem* item = (from->*next)(); item; item = (item->*next)()) {
            if (std::find(items.begin(), items.end(), item) != items.end()) break;
            items.push_back(item);
        }
    };
    walk(this, &AnchoredItem::Left);
    walk(this, &AnchoredItem::Right);
    walk(this, &AnchoredItem::Top);
    walk(this, &AnchoredItem::Bottom);
    return items;
}

void AnchoredItem::OnClick() {
    DamageableItem::OnClick();
    for (AnchoredItem* item : LinkedItems())
        if (auto* animate = item->GetComponentInChildren<ItemAnimate>()) animate->Execute();
}

void AnchoredItem::OnTeardown() {
    // The neighbours forget this cell and redraw their block edges.
    if (AnchoredItem* left = Left()) left->SetRight(nullptr);
    // Clearing the neighbour's link through its setter, not the field, is what triggers its
    // OnAnchoredItemChanged.
    if (AnchoredItem* right = Right()) right->SetLeft(nullptr);
    if (AnchoredItem* top = Top()) top->SetBottom(nullptr);
    if (AnchoredItem* bottom = Bottom()) bottom->SetTop(nullptr);
    DamageableItem::OnTeardown();
}

} // namespace Vesk::Quillo
