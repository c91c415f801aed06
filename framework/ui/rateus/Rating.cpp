/*
 * Turns a click on one star of a row into a rating, raises it and shows it on the stars.
 */
#include "framework/ui/rateus/Rating.h"

namespace Vesk::UI {

// A null item keeps its place, so the positions, and with them the ratings, do not shift.
Rating::Rating(std::vector<RatingItemView*> items) {
    for (RatingItemView* item : items)
        _items.emplace_back(item);
}

void Rating::OnCreated() {
    UIBaseBehaviour::OnCreated();
    // One token per item, 0 for a missing one, keeps both lists in step for OnTeardown.
    for (auto& item : _items)
        _tokens.push_back(item ? item->Click.Add([this](RatingItemView* star) { Item_Click(star); }) : 0);
}

void Rating::OnTeardown() {
    for (size_t i = 0; i < _items.size() && i < _tokens.size(); ++i)
        if (RatingItemView* item = _items[i].Get()) item->Click.Remove(_tokens[i]);
    UIBaseBehaviour::OnTeardown();
}

void Rating::Item_Click(RatingItemView* star) {
    for (size_t i = 0; i < _items.size(); ++i)
        if (_items[i].Get() == star) {
            SetRating(static_cast<int>(i) + 1);
            return;
        }
}

// With five stars, 3 raises Rate first, then selects positions 0 to 2 and deselects 3 and 4. A
// number above the row's length is raised unchanged and selects the whole row.
void Rating::SetRating(int rate) {
    if (rate > 0) {
        Rate.Raise(rate);
        for (size_t i = 0; i < _items.size() && static_cast<int>(i) < rate; ++i)
            if (RatingItemView* item = _items[i].Get()) item->SetSelected(true);
    }
    for (size_t i = rate > 0 ? static_cast<size_t>(rate) : 0; i < _items.size(); ++i)
        if (RatingItemView* item = _items[i].Get()) item->SetSelected(false);
}

void Rating::Reset() {
    for (auto& item : _items)
        if (RatingItemView* star = item.Get()) star->SetSelected(false);
}

std::vector<RatingItemView*> Rating::Items() const {
    std::vector<RatingItemView*> items;
    for (const auto& item : _items)
        items.push_back(item.Get());
    return items;
}

} // namespace Vesk::UI
