/*
 * Lays out the rate panel in code and turns star and button clicks into two events, Later and
 * Rate. A star click travels from the star through the row to the panel, which stores the number
 * and enables the rate button; a press of that button then raises the stored number. Texts are
 * held as strings and reach the widgets on activation. Listeners are attached at creation, and a
 * rate click removes those of both buttons.
 */
#include "framework/ui/rateus/RateUsView.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/draw/UiShapes.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "engine/ui/widgets/UiFactory.h"
#include "framework/tweener/ScaleTweener.h"

namespace Vesk::UI {

namespace {
// With five stars the row is 5 * 132 + 4 * 22 = 748 wide, inside the panel's 900.
constexpr float StarSize = 132;
constexpr float StarSpacing = 22;
constexpr Engine::Color StarEmpty = Engine::Color(0.78f, 0.82f, 0.89f, 1);
constexpr Engine::Color StarGold = Engine::Color::White(); // the art is gold already
constexpr Engine::Color ThanksGreen = Engine::Color(0.20f, 0.62f, 0.32f, 1);

// The empty star: the star's outline shape in one pale colour, so that chosen and not chosen read
// apart at a glance.
std::shared_ptr<Engine::Sprite> EmptyStarSprite(const std::shared_ptr<Engine::Sprite>& star) {
    // Without a texture there is no outline to draw, so the star is returned as it is, null
    // included.
    if (!star || !star->GetTexture()) return star;
    // Weak pointers keep neither sprite alive, yet while the pale one lives the stars of a row can
    // share it. It is reused only for the very star it was made from, so a reloaded star gets a
    // new silhouette.
    static std::weak_ptr<Engine::Sprite> cached;
    static std::weak_ptr<Engine::Sprite> cachedFrom;
    if (auto sprite = cached.lock(); sprite && cachedFrom.lock() == star) return sprite;
    auto sprite = Engine::Sprite::Create(Engine::UiShapes::Silhouette(star->GetTexture()), star->Rect(),
                                         {0.5f, 0.5f}, Engine::Sprite::DefaultPixelsPerUnit, "IconStarEmpty");
    cached = sprite;
    cachedFrom = star;
    return sprite;
}

RatingItemView* BuildStar(Engine::GameObject* row, int index) {
    auto* rect = Engine::RectTransform::Create("Star" + std::to_string(index + 1), row);
    // Centres are 154 apart: index 0 sits at 66 and index 4 at 682, whose right edge meets the
    // row's 748.
    rect->Place({0, 0.5f}, {StarSize * 0.5f + index * (StarSize + StarSpacing), 0}, {StarSize, StarSize});
    Engine::GameObject* star = &rect->GetGameObject();
    auto* empty = star->AddComponent<Engine::Image>();
    std::shared_ptr<Engine::Sprite> starSprite = Engine::UiFactory::InterfaceSprite("IconStar");
    empty->SetSprite(EmptyStarSprite(starSprite));
    empty->SetPreserveAspect(true);
    empty->SetColor(StarEmpty);
    auto* button = star->AddComponent<Engine::Button>();
    // The button changes no look of its own; the Filled child alone tells chosen from not chosen.
    button->SetTransition(Engine::Selectable::Transition::None);
    // The filled look lies over the empty star; selecting the star switches it on.
    auto* fillRect = Engine::RectTransform::Create("Filled", star);
    fillRect->Stretch();
    auto* filled = fillRect->GetGameObject().AddComponent<Engine::Image>();
    filled->SetSprite(starSprite);
    filled->SetPreserveAspect(true);
    filled->SetColor(StarGold);
    filled->SetRaycastTarget(false);
    // Starts off to match the item's unselected state. SetSelected switches the star's children as
    // a group, so anything else placed under the star would go on and off with it.
    fillRect->GetGameObject().SetActive(false);
    // Added after the button, which the item looks up on its own object in OnCreated.
    return star->AddComponent<RatingItemView>();
}
} // namespace

RateUsView* RateUsView::Build(Engine::GameObject* parent) {
    Engine::Image* panel = Engine::UiFactory::CreatePanel(parent, std::string(ObjectName), Size);
    Engine::GameObject* object = &panel->GetGameObject();

    Engine::Text* title = Engine::UiFactory::CreateText(object, "Message", "", 64);
    title->SetBold(true);
    title->SetBestFit(true, 36);
    title->GetRectTransform().Place({0.5f, 1}, {0, -120}, {Size.x - 120, 120});

    Engine::Text* thanks = Engine::UiFactory::CreateText(object, "Description", "", 48, ThanksGreen);
    thanks->SetBestFit(true, 30);
    thanks->GetRectTransform().Place({0.5f, 1}, {0, -235}, {Size.x - 120, 80});

    auto* rowRect = Engine::RectTransform::Create("Stars", object);
    rowRect->Place({0.5f, 0.5f}, {0, 20}, {StarCount * StarSize + (StarCount - 1) * StarSpacing, StarSize});
    std::vector<RatingItemView*> stars;
    for (int i = 0; i < StarCount; ++i)
        stars.push_back(BuildStar(&rowRect->GetGameObject(), i));
    // The order of the vector decides the rating: the star at position 0 gives 1.
    auto* rating = rowRect->GetGameObject().AddComponent<Vesk::UI::Rating>(stars);

    Engine::Button* later = Engine::UiFactory::CreateButton(object, "LaterButton", " ",
                                                            Engine::UiFactory::ButtonColor::Blue, {360, 140});
    // The two buttons, 360 wide with centres at -200 and 200, leave a gap of 40 between them.
    later->GetComponent<Engine::RectTransform>()->Place({0.5f, 0}, {-200, 130}, {360, 140});
    Engine::Button* rate = Engine::UiFactory::CreateButton(object, "RateButton", " ",
                                                           Engine::UiFactory::ButtonColor::Green, {360, 140});
    rate->GetComponent<Engine::RectTransform>()->Place({0.5f, 0}, {200, 130}, {360, 140});

    // The tweener sits on the panel's own object, where the game's dialog looks it up through the
    // view to set its delay.
    auto* tweener = object->AddComponent<Tweener::ScaleTweener>();
    tweener->SetDuration(0.25f);
    tweener->SetEase(Engine::Ease::OutBack);

    return object->AddComponent<RateUsView>(Parts{title, thanks, later, rate, rating});
}

RateUsView::RateUsView(Parts parts)
    : _messageText(parts.MessageText), _descriptionText(parts.DescriptionText),
      _laterButton(parts.LaterButton), _rateButton(parts.RateButton), _rating(parts.Rating) {}

void RateUsView::OnCreated() {
    UIBaseBehaviour::OnCreated();
    // Choosing another star before the press just replaces the stored number.
    if (Vesk::UI::Rating* rating = _rating.Get())
        rating->Rate.Add([this](int rate) {
            _rate = rate;
            if (Engine::Button* button = _rateButton.Get()) button->SetInteractable(true);
        });
    if (Engine::Button* button = _laterButton.Get()) {
        button->Click.Add([this] { Later.Raise(); });
        // The label is not among the parts, so it is looked up under the button and kept for
        // OnActivated.
        _laterButtonText = Engine::Ref<Engine::Text>(button->GetComponentInChildren<Engine::Text>(true));
    }
    if (Engine::Button* button = _rateButton.Get()) {
        button->Click.Add([this] { RateButton_Click(); });
        _rateButtonText = Engine::Ref<Engine::Text>(button->GetComponentInChildren<Engine::Text>(true));
    }
}

void RateUsView::OnActivated(bool activated) {
    UIBaseBehaviour::OnActivated(activated);
    // Hidden on both changes, so the line left by a rating does not show at the next opening.
    if (Engine::Text* thanks = _descriptionText.Get()) thanks->GetGameObject().SetActive(false);
    if (activated) {
        // A text set while the panel is open waits here for the next activation.
        if (Engine::Text* text = _messageText.Get()) text->SetText(_message);
        if (Engine::Text* text = _descriptionText.Get()) text->SetText(_description);
        if (Engine::Text* text = _laterButtonText.Get()) text->SetText(_laterText);
        if (Engine::Text* text = _rateButtonText.Get()) text->SetText(_rateText);
    } else {
        // Reset raises no Rate, so it cannot turn the button back on through the listener above;
        // the next opening needs a fresh star click.
        if (Vesk::UI::Rating* rating = _rating.Get()) rating->Reset();
        if (Engine::Button* button = _rateButton.Get()) button->SetInteractable(false);
    }
}

// The listeners go before Rate is raised, so while a handler keeps the panel open, as the game's
// one second wait does, a second press starts nothing. The thank-you line is also on by then and
// stays through that wait.
void RateUsView::RateButton_Click() {
    ClearButtons();
    if (Engine::Text* thanks = _descriptionText.Get()) thanks->GetGameObject().SetActive(true);
    Rate.Raise(_rate);
}

// Clear drops every listener, including those added from outside, and nothing in the view adds
// them again: one panel takes one rating in its lifetime.
void RateUsView::ClearButtons() {
    if (Engine::Button* button = _laterButton.Get()) button->Click.Clear();
    if (Engine::Button* button = _rateButton.Get()) button->Click.Clear();
}

void RateUsView::OnTeardown() {
    UIBaseBehaviour::OnTeardown();
    // After a rating the buttons are already bare, and clearing them again changes nothing.
    ClearButtons();
}

} // namespace Vesk::UI
