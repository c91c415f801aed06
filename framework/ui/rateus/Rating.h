#pragma once
// The rate dialog's row of stars, left to right. A click on a star rates its position + 1: the
// stars up to it are selected, the rest not, and Rate is raised with the rating.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/ui/rateus/RatingItemView.h"
#include "framework/ui/widgets/UIBaseBehaviour.h"

#include <vector>

namespace Vesk::UI {

class Rating : public UIBaseBehaviour {
public:
    explicit Rating(std::vector<RatingItemView*> items = {});

    Engine::Event<int> Rate;

    // A rating above 0 raises Rate and selects the first rate stars; every star from position
    // rate on is deselected whatever the rating.
    void SetRating(int rate);
    // Deselects every star; raises nothing.
    void Reset();
    std::vector<RatingItemView*> Items() const;

protected:
    void OnCreated() override;
    void OnTeardown() override;

private:
    void Item_Click(RatingItemView* item);

    std::vector<Engine::Ref<RatingItemView>> _items;
    std::vector<Engine::EventToken> _tokens;
};

} // namespace Vesk::UI
