/*
 * Builds the object trees of the won-level and lost-level popups and of two small reward panels,
 * all in code. Register is the way in: it files four builders with the engine's templates by name,
 * and each takes a parent and returns the root object it made. The popup builders make the
 * controls first, gather them in a Parts struct and add the view component last, so the view gets
 * controls that already exist. Picture, AddScaleTweener and BuildRewarded hold the set-up that
 * several of them share.
 */
#include "game/hud/results/ResultPopupTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "engine/ui/widgets/UiFactory.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/tweener/ScaleTweener.h"
#include "framework/ui/accessory/CounterText.h"
#include "game/data/progress/GameConfiguration.h"
#include "game/hud/popups/HudWidgets.h"
#include "game/hud/results/GameOverPopupView.h"
#include "game/hud/results/LevelRewardPanel.h"
#include "game/hud/results/ResultTerms.h"
#include "game/hud/results/SuccessPopupView.h"
#include "game/hud/results/SuccessProgressHeightAdjuster.h"

#include <array>
#include <string>

namespace Vesk::Quillo::ResultPopupTemplates {

namespace {

using HudWidgets::Term;

using Engine::Color;
using Engine::Vector2;

using HudWidgets::PopInSeconds;
// How long the Replay and Next buttons of the won-level popup take to scale.
constexpr float ButtonPopSeconds = 0.35f;
constexpr float SuccessPanelWidth = 940;
constexpr float SuccessPanelHeight = 1240;
// Used for both the row and the bar in it, so they stay equally wide. In the 940 panel it leaves
// 148 across, 74 on each side.
constexpr float BarWidth = 792;
// Also sets how far the last mark is drawn in, so a change here moves that mark as well.
constexpr float MarkSize = 62;
// A unit mark the fill has not reached yet is dimmed; revealing tweens it to white.
constexpr Color DimMark{0.42f, 0.47f, 0.6f, 1};
// Mostly transparent, so the unfilled part of the key ring stays faintly visible.
constexpr Color EmptyGauge{0.16f, 0.22f, 0.38f, 0.35f};
constexpr Color VipGold{1.f, 0.86f, 0.45f, 1};

// Sets only duration and easing; nothing here starts the tween. OutBack runs a little past the
// final size before settling on it.
void AddScaleTweener(Engine::GameObject* object, float seconds) {
    auto* tweener = object->AddComponent<Tweener::ScaleTweener>();
    tweener->SetDuration(seconds);
    tweener->SetEase(Engine::Ease::OutBack);
}

// Adds a decorative child image and returns it for tinting or for handing to a component. The
// anchor is a fraction of the parent, so {0.5, 1} is its top centre and a negative y from there
// goes down.
Engine::Image* Picture(Engine::GameObject* parent, const std::string& name, const std::string& sprite,
                       Vector2 anchor, Vector2 position, Vector2 size) {
    auto* rect = Engine::RectTransform::Create(name, parent);
    rect->Place(anchor, position, size);
    auto* image = rect->GetGameObject().AddComponent<Engine::Image>();
    image->SetSprite(Engine::UiFactory::InterfaceSprite(sprite));
    // Size is therefore a box the sprite is fitted into, not a shape it is stretched to.
    image->SetPreserveAspect(true);
    // Pictures lie on top of buttons; if they took raycasts they could catch the taps meant for
    // the button.
    image->SetRaycastTarget(false);
    return image;
}

// A reward's icon in its bubble, standing on its unit mark.
Engine::Image* BuildRewardItem(Engine::GameObject* mark) {
    auto* rect = Engine::RectTransform::Create("Reward", mark);
    // The last pair puts the pivot at the bubble's bottom centre, so it rises from 2 above the
    // mark's top edge whatever its height.
    rect->Place({0.5f, 1}, {0, 2}, {84, 97}, {0.5f, 0});
    auto* bubble = rect->GetGameObject().AddComponent<Engine::Image>();
    bubble->SetSprite(Engine::UiFactory::InterfaceSprite("RewardBubble"));
    bubble->SetRaycastTarget(false);
    // The icon is returned, not the bubble; the bubble is the icon's parent object.
    return Picture(&rect->GetGameObject(), "Icon", "IconKey", {0.5f, 1}, {0, -42}, {56, 56});
}

// The object carries the same name as its template key in Register.
Engine::GameObject* BuildRewardPanel(Engine::GameObject* parent) {
    auto* rect = Engine::RectTransform::Create(std::string(LevelRewardPanel::ShortTypeName()), parent);
    // Only a size is set, since the layout group of the rewards row decides the position.
    rect->SetSizeDelta({176, 96});
    auto* back = rect->GetGameObject().AddComponent<Engine::Image>();
    back->SetSprite(Engine::UiFactory::InterfaceSprite("PanelInner"));
    back->SetType(Engine::Image::Type::Sliced);
    back->SetRaycastTarget(false);
    Engine::Image* icon = Picture(&rect->GetGameObject(), "Icon", "IconKey", {0, 0.5f}, {50, 0}, {68, 68});
    Engine::Text* count = HudWidgets::Label(&rect->GetGameObject(), "Count", "+0", 50);
    count->SetBold(true);
    count->SetAlignment(Engine::TextAnchor::MiddleLeft);
    // The left inset clears the icon: centred at 50 and 68 wide, it ends at 84, which leaves 8
    // before the text.
    count->GetRectTransform().Stretch({92, 6}, {-10, -6});
    rect->GetGameObject().AddComponent<LevelRewardPanel>(icon, count);
    return &rect->GetGameObject();
}

// What a VIP gets on top: the level's booster rewards count double.
Engine::GameObject* BuildVipRewardPanel(Engine::GameObject* parent) {
    // Matches the reward panel in size and layout so the two line up in one row. It has no
    // component of its own, because its x2 never changes.
    auto* rect = Engine::RectTransform::Create(std::string(SuccessProgress::VipPanelTemplate), parent);
    rect->SetSizeDelta({176, 96});
    auto* back = rect->GetGameObject().AddComponent<Engine::Image>();
    back->SetSprite(Engine::UiFactory::InterfaceSprite("PanelInner"));
    back->SetType(Engine::Image::Type::Sliced);
    back->SetColor(VipGold);
    back->SetRaycastTarget(false);
    Picture(&rect->GetGameObject(), "Icon", "IconCrown", {0, 0.5f}, {50, 2}, {72, 72});
    Engine::Text* times = HudWidgets::Label(&rect->GetGameObject(), "Times", "x2", 50);
    times->SetBold(true);
    times->SetAlignment(Engine::TextAnchor::MiddleLeft);
    // The crown is 72 wide around 50 and ends at 86, so the same inset of 92 still clears it.
    times->GetRectTransform().Stretch({92, 6}, {-10, -6});
    return &rect->GetGameObject();
}

// The bar, its unit marks at the unit boundaries (the last at the bar's end) and the row of
// reward panels under it.
SuccessProgress* BuildProgress(Engine::GameObject* panel) {
    auto* row = Engine::RectTransform::Create("Progress", panel);
    row->Place({0.5f, 1}, {0, -770}, {BarWidth, 90});
    auto* barRect = Engine::RectTransform::Create("Bar", &row->GetGameObject());
    barRect->Place({0.5f, 0.5f}, {0, 0}, {BarWidth, 88});
    auto* back = barRect->GetGameObject().AddComponent<Engine::Image>();
    back->SetSprite(Engine::UiFactory::InterfaceSprite("ProgressBack"));
    back->SetType(Engine::Image::Type::Sliced);
    back->SetRaycastTarget(false);
    barRect->GetGameObject().AddComponent<SuccessProgressHeightAdjuster>(barRect);
    auto* fillRect = Engine::RectTransform::Create("Fill", &barRect->GetGameObject());
    // An inset of 6 on every side leaves a fill of 780 by 76 inside the 792 by 88 bar.
    fillRect->Stretch({6, 6}, {-6, -6});
    auto* fill = fillRect->GetGameObject().AddComponent<Engine::Image>();
    fill->SetSprite(Engine::UiFactory::InterfaceSprite("ProgressFillOrange"));
    fill->SetType(Engine::Image::Type::Sliced);
    fill->SetFillMethod(Engine::Image::FillMethod::Horizontal);
    fill->SetFillOrigin(Engine::Image::FillOrigin::Left);
    // Starts empty; SuccessProgress gets this image as ProgressImage.
    fill->SetFillAmount(0);
    fill->SetRaycastTarget(false);

    auto* marks = Engine::RectTransform::Create("Marks", &barRect->GetGameObject());
    marks->Stretch();
    // A configured count of 0 or less still gives one mark, at the bar's end.
    const int units = std::max(1, GameConfiguration::Instance().SuccessProgressUnitCount());
    for (int k = 0; k < units; ++k) {
        // Marks are made from left to right, so the order of the children is the order of the
        // units.
        auto* mark = Engine::RectTransform::Create("Mark" + std::to_string(k + 1), &marks->GetGameObject());
        // Counting from k + 1 puts no mark at the bar's start: 5 units give 0.2, 0.4, 0.6, 0.8 and
        // 1.
        const float x = static_cast<float>(k + 1) / static_cast<float>(units);
        // The last mark sits just inside the bar's rounded end rather than past it.
        const float inset = k + 1 == units ? -MarkSize * 0.3f : 0.f;
        // For the last mark the inset is -62 * 0.3 = -18.6, a shift to the left.
        mark->Place({x, 0.5f}, {inset, 0}, {MarkSize, MarkSize});
        // The picture is a child of the mark, so dimming it leaves a reward bubble hung on the
        // mark untinted.
        Engine::Image* face =
            Picture(&mark->GetGameObject(), "Face", "UnitMark", {0.5f, 0.5f}, {0, 0}, {MarkSize, MarkSize});
        face->SetColor(DimMark);
    }

    auto* rewards = Engine::RectTransform::Create("Rewards", panel);
    rewards->Place({0.5f, 1}, {0, -905}, {860, 100});
    auto* layout = rewards->GetGameObject().AddComponent<Engine::HorizontalLayoutGroup>();
    // Four panels of 176 with three gaps take 758 of the row's 860; a fifth would need 952 and run
    // over.
    layout->SetSpacing(18);
    layout->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    // Panels keep the size their builders gave them; the group only spaces and centres them.
    layout->SetControlChildSize(false, false);
    layout->SetChildForceExpand(false, false);

    SuccessProgress::Parts parts;
    parts.ProgressImage = fill;
    parts.BorderContainer = &marks->GetGameObject();
    parts.RewardPanelContainer = &rewards->GetGameObject();
    // Passed as a function, so no reward bubble exists yet; SuccessProgress can make one on a
    // given mark.
    parts.RewardItem = &BuildRewardItem;
    // The component sits on the row, not on the bar, and is added once all its parts exist.
    return row->GetGameObject().AddComponent<SuccessProgress>(std::move(parts));
}

// The chest in its key gauge: the holder (which the shake turns) carries the empty gauge, the
// button the gold one that fills with keys.
TreasureButton* BuildTreasure(Engine::GameObject* panel) {
    auto* holder = Engine::RectTransform::Create("Treasure", panel);
    holder->Place({0.5f, 1}, {215, -470}, {250, 250});
    // Same sprite and size as the filling ring on the chest, so the gold covers this one exactly
    // as it grows.
    Picture(&holder->GetGameObject(), "Gauge", "KeyRing", {0.5f, 0.5f}, {0, 0}, {250, 250})
        ->SetColor(EmptyGauge);
    auto* chest = Engine::RectTransform::Create("Chest", &holder->GetGameObject());
    chest->Stretch();
    auto* ring = chest->GetGameObject().AddComponent<Engine::Image>();
    ring->SetSprite(Engine::UiFactory::InterfaceSprite("KeyRing"));
    // The fill runs clockwise from the top, so an amount of 0.25 would cover the upper right
    // quarter.
    ring->SetFillMethod(Engine::Image::FillMethod::Radial360);
    ring->SetFillOrigin(Engine::Image::FillOrigin::Top);
    ring->SetFillClockwise(true);
    ring->SetFillAmount(0);
    auto* button = chest->GetGameObject().AddComponent<Engine::Button>();
    // A press shrinks the chest and its gold ring from 250 to 235, while the empty gauge on the
    // holder keeps its size.
    button->SetPressedScale(0.94f);
    Picture(&chest->GetGameObject(), "Icon", "IconChest", {0.5f, 0.5f}, {0, 4}, {150, 150});
    Picture(&chest->GetGameObject(), "Key", "IconKey", {1, 0}, {-38, 38}, {78, 78});
    // Needs no parts passed in, as it shares its object with the button and the filling ring.
    return chest->GetGameObject().AddComponent<TreasureButton>();
}

// The bubble over the chest, closed until the first key arrives; a tap puts it away.
SuccessInfoPopup* BuildInfo(Engine::GameObject* panel) {
    auto* rect = Engine::RectTransform::Create("Info", panel);
    // The pivot sits at three quarters of the width on the bottom edge, where the arrow is
    // anchored, so scaling makes the bubble grow out of its arrow. That edge is at -318, 27 above
    // the top of the chest's holder at -470 + 125 = -345.
    rect->Place({0.5f, 1}, {225, -318}, {470, 150}, {0.75f, 0});
    auto* bubble = rect->GetGameObject().AddComponent<Engine::Image>();
    bubble->SetSprite(Engine::UiFactory::InterfaceSprite("SpeechBubble"));
    bubble->SetType(Engine::Image::Type::Sliced);
    Picture(&rect->GetGameObject(), "Arrow", "SpeechArrow", {0.75f, 0}, {0, -14}, {64, 40});
    Engine::Text* text =
        Engine::UiFactory::CreateText(&rect->GetGameObject(), "Text", Term(ResultTerms::TreasureInfo), 40);
    text->SetWrap(true);
    // A long translation shrinks from 40 down to 24 at the least to stay in the bubble.
    text->SetBestFit(true, 24);
    text->SetBold(true);
    text->GetRectTransform().Stretch({28, 16}, {-28, -16});
    // The button is on the bubble itself, so a tap anywhere on it counts.
    auto* button = rect->GetGameObject().AddComponent<Engine::Button>();
    AddScaleTweener(&rect->GetGameObject(), PopInSeconds);
    // Zero scale lets the first opening grow from nothing, and being inactive keeps the bubble
    // from taking taps until then.
    rect->GetTransform().SetLocalScale(Engine::Vector3(0, 0, 0));
    rect->GetGameObject().SetActive(false);
    return rect->GetGameObject().AddComponent<SuccessInfoPopup>(button);
}

Engine::GameObject* BuildSuccess(Engine::GameObject* parent) {
    HudWidgets::PopupFrame frame =
        HudWidgets::Popup(parent, std::string(SuccessPopupView::ShortTypeName()),
                          {SuccessPanelWidth, SuccessPanelHeight}, Term(ResultTerms::LevelComplete), false);
    Engine::GameObject* panel = &frame.Panel->GetGameObject();
    // Each pair is a horizontal offset and a size. The size also picks the height: the 190 star is
    // centred at -250 and the 150 ones at -268, which brings their lower edges to -345 and -343,
    // almost level.
    const std::array<std::pair<float, float>, 3> stars{{{-190, 150}, {0, 190}, {190, 150}}};
    for (auto [x, size] : stars)
        Picture(panel, "Star", "StarGold", {0.5f, 1}, {x, size > 160 ? -250.f : -268.f}, {size, size});

    Engine::Text* caption = HudWidgets::Label(panel, "CollectedLabel", Term(ResultTerms::Collected), 44,
                                              Engine::UiFactory::Muted);
    caption->SetBold(true);
    caption->GetRectTransform().Place({0.5f, 1}, {-170, -420}, {440, 64});
    Engine::Text* counterText = HudWidgets::Label(panel, "Collected", "0", 110);
    counterText->SetBold(true);
    counterText->GetRectTransform().Place({0.5f, 1}, {-170, -520}, {440, 130});
    // The counter goes on the text's own object, and the view is given the counter rather than the
    // text.
    auto* counter = counterText->GetGameObject().AddComponent<UI::Accessory::CounterText>();

    SuccessPopupView::Parts parts;
    parts.Progress = BuildProgress(panel);
    parts.Treasure = BuildTreasure(panel);
    parts.CollectCounter = counter;

    parts.Replay = HudWidgets::RoundButton(panel, "Replay", "IconRestart", "Orange", 170);
    parts.Replay->GetComponent<Engine::RectTransform>()->Place({0.5f, 0}, {-250, 150}, {170, 170});
    AddScaleTweener(&parts.Replay->GetGameObject(), ButtonPopSeconds);
    parts.Next = Engine::UiFactory::CreateButton(panel, "Next", Term(ResultTerms::Next),
                                                 Engine::UiFactory::ButtonColor::Green, {440, 160});
    // Next spans -130 to 310 and Replay -335 to -165, which leaves 35 between them; widening
    // either one means moving it too.
    parts.Next->GetComponent<Engine::RectTransform>()->Place({0.5f, 0}, {90, 150}, {440, 160});
    AddScaleTweener(&parts.Next->GetGameObject(), ButtonPopSeconds);
    // Built after the chest and the buttons, which makes it the last child of the panel.
    parts.InfoPopup = BuildInfo(panel);

    AddScaleTweener(frame.Root, PopInSeconds);
    // Added after every part is set, because the parts are handed over at this call.
    frame.Root->AddComponent<SuccessPopupView>(parts);
    return frame.Root;
}

// A rewarded-video button: a video glyph before its label, and while no video is ready a
// padlock with the seconds until it tries again.
RewardedButton* BuildRewarded(Engine::GameObject* panel, const std::string& name, std::string_view term,
                              Engine::UiFactory::ButtonColor colour) {
    Engine::Button* button = Engine::UiFactory::CreateButton(panel, name, Term(term), colour, {620, 160});
    // Continue and Skip are both built at this same spot, so only one of them may be active at a
    // time.
    button->GetComponent<Engine::RectTransform>()->Place({0.5f, 0}, {0, 330}, {620, 160});
    Picture(&button->GetGameObject(), "Video", "IconVideo", {0, 0.5f}, {82, 6}, {88, 88});
    Engine::Image* lock =
        Picture(&button->GetGameObject(), "Lock", "IconLock", {1, 0.5f}, {-82, 8}, {104, 104});
    // A child of the padlock, so the seconds vanish with it when RewardedButton unlocks and
    // switches the lock's object off. The text starts empty because RewardedButton writes the
    // first number when it is created.
    Engine::Text* seconds =
        HudWidgets::Label(&lock->GetGameObject(), "Seconds", "", 40, Engine::UiFactory::Paper);
    seconds->SetBold(true);
    seconds->GetRectTransform().Place({0.5f, 0.5f}, {0, -16}, {70, 48});
    // Must be on the button's own object, since RewardedButton looks for the button there.
    return button->GetGameObject().AddComponent<RewardedButton>(seconds, lock);
}

Engine::GameObject* BuildGameOver(Engine::GameObject* parent) {
    HudWidgets::PopupFrame frame = HudWidgets::Popup(parent, std::string(GameOverPopupView::ShortTypeName()),
                                                     {900, 1120}, Term(ResultTerms::GameOver), false);
    Engine::GameObject* panel = &frame.Panel->GetGameObject();
    Picture(panel, "Picture", "IconHeart", {0.5f, 1}, {0, -330}, {260, 260});

    // Left empty here and filled at the end with the term that fits the button on show.
    Engine::Text* description = Engine::UiFactory::CreateText(panel, "Description", "", 50);
    description->SetWrap(true);
    description->SetBestFit(true, 30);
    description->GetRectTransform().Place({0.5f, 1}, {0, -600}, {760, 190});

    GameOverPopupView::Parts parts;
    parts.Description = description;
    parts.Continue =
        BuildRewarded(panel, "Continue", ResultTerms::Continue, Engine::UiFactory::ButtonColor::Green);
    parts.Skip = BuildRewarded(panel, "Skip", ResultTerms::Skip, Engine::UiFactory::ButtonColor::Orange);
    // Skip starts hidden to match the Continue offer; UpdateAppear later sets both buttons from
    // the count.
    parts.Skip->GetGameObject().SetActive(false);
    parts.Replay = Engine::UiFactory::CreateButton(panel, "Replay", Term(ResultTerms::Replay),
                                                   Engine::UiFactory::ButtonColor::Blue, {620, 140});
    // Replay reaches from 70 to 210 above the panel's bottom edge and the rewarded button starts
    // at 250, a gap of 40.
    parts.Replay->GetComponent<Engine::RectTransform>()->Place({0.5f, 0}, {0, 140}, {620, 140});

    // The description follows the continues left; until the play screen says, Continue is offered.
    auto* view = frame.Root->AddComponent<GameOverPopupView>(parts);
    description->SetText(Term(GameOverPopupView::ContinueTerm));
    return &view->GetGameObject();
}

} // namespace

// Has to run before one of these templates is asked for by name.
void Register() {
    // The static initialiser runs its body once, so further calls register nothing twice.
    static const bool registered = [] {
        Engine::Templates::Register(std::string(SuccessPopupView::ShortTypeName()), &BuildSuccess);
        Engine::Templates::Register(std::string(GameOverPopupView::ShortTypeName()), &BuildGameOver);
        Engine::Templates::Register(std::string(LevelRewardPanel::ShortTypeName()), &BuildRewardPanel);
        Engine::Templates::Register(std::string(SuccessProgress::VipPanelTemplate), &BuildVipRewardPanel);
        return true;
    }();
    (void)registered;
}

} // namespace Vesk::Quillo::ResultPopupTemplates
