// The screen state machine on its own: the order of an assignment, the view found once by type
// (inactive included) and the error when there is none, states never reused, the game's
// transitions and no other, and states that live exactly as long as someone holds them.
#include "engine/core/GameObject.h"
#include "engine/ui/core/RectTransform.h"
#include "framework/messaging/PurchaseAggregator.h"
#include "game/hud/screens/HUDMenuState.h"
#include "game/hud/screens/HUDPauseState.h"
#include "game/hud/screens/HUDPlayState.h"
#include "game/hud/screens/HUDResumeState.h"
#include "game/hud/screens/HUDStateManager.h"
#include "game/hud/screens/MenuHUD.h"
#include "game/hud/states/HUDManager.h"
#include "game/hud/states/State.h"
#include "tests/game/hud/HudFixture.h"

#include <gtest/gtest.h>

using namespace Vesk::Quillo;

namespace {

// Journal states over an empty view record what a StateManager puts them through, and the later
// tests watch the same rules on the game's own screens, started by the fixture. State finds its
// view by type, so a type used only here matches just the views a test has placed.
class TestView : public Vesk::UI::UIBaseBehaviour {};

// Gives states their services without the real wrapper. Level and settings are fetched from
// PlayerData on every call, while the game and the rules are held by reference and must outlive
// it. Hud stays null because these tests call SetState on a manager of their own.
class TestWrapper : public IWrapper {
public:
    explicit TestWrapper(Testing::FakeGameManager& game, Testing::FakeLevelPopupRules& rules)
        : _game(game), _rules(rules) {}
    IHUDManager* HUD() const override { return Hud; }
    IGameManager& Game() const override { return _game; }
    ILevel& Level() const override { return PlayerData::Level(); }
    ISettings& Settings() const override { return PlayerData::SettingsData(); }
    ILevelPopupRules& LevelRules() const override { return _rules; }
    IHUDManager* Hud = nullptr;

private:
    Testing::FakeGameManager& _game;
    Testing::FakeLevelPopupRules& _rules;
};

// Writes each step it takes into a shared journal.
class JournalState : public State<TestView> {
public:
    // The journal is kept by reference and shared between states, which puts their steps into one
    // sequence. Tests declare it before the manager and the states, so it is destroyed after them.
    JournalState(IWrapper& manager, std::string name, std::vector<std::string>& journal)
        : State<TestView>(manager), _name(std::move(name)), _journal(journal) {}
    std::string_view StateName() const override { return "Testing.JournalState"; }

protected:
    void OnActivated(bool activated) override {
        // The visibility is read at the moment of the call, so the entry also proves that the view
        // is shown before activation is reported and hidden before deactivation is.
        _journal.push_back(_name + (activated ? " activated" : " deactivated") +
                           (View()->Visibility() ? " (shown)" : " (hidden)"));
    }
    void RegisteredEvents() override { _journal.push_back(_name + " registered"); }
    void UnregisteredEvents() override { _journal.push_back(_name + " unregistered"); }

private:
    std::string _name;
    std::vector<std::string>& _journal;
};

class StateMachine : public Testing::HudFixture {
protected:
    // Game and Rules come from the base fixture, which is built before this member and destroyed
    // after it, so the references stay valid.
    TestWrapper Wrap{Game, Rules};
};

TEST_F(StateMachine, AnAssignmentEndsTheCurrentStateBeforeTheNextBegins) {
    // The view has to exist before the first assignment, or looking it up throws MissingView.
    Engine::RectTransform::Create("View")->GetGameObject().AddComponent<TestView>();
    std::vector<std::string> journal;
    StateManager manager;
    EXPECT_EQ(manager.State(), nullptr);
    manager.SetState(std::make_shared<JournalState>(Wrap, "first", journal));
    manager.SetState(std::make_shared<JournalState>(Wrap, "second", journal));
    // Both states share one view, so the order matters: if the first were ended after the second
    // began, its hiding would leave the second without a visible view. Events are registered
    // before activation and unregistered before deactivation.
    EXPECT_EQ(journal, (std::vector<std::string>{"first registered", "first activated (shown)",
                                                 "first unregistered", "first deactivated (hidden)",
                                                 "second registered", "second activated (shown)"}));
}

TEST_F(StateMachine, TheViewIsFoundOnceByTypeInactiveIncluded) {
    auto* first = Engine::RectTransform::Create("First")->GetGameObject().AddComponent<TestView>();
    // With an active view of the same type also present, getting this one back shows that inactive
    // objects take part in the search.
    first->GetGameObject().SetActive(false);
    Engine::RectTransform::Create("Second")->GetGameObject().AddComponent<TestView>();
    std::vector<std::string> journal;
    auto state = std::make_shared<JournalState>(Wrap, "state", journal);
    EXPECT_EQ(state->View(), first);
    first->GetGameObject().SetActive(true);
    EXPECT_EQ(state->View(), first);
}

TEST_F(StateMachine, AMissingViewFailsWithTheStatesName) {
    StateManager manager;
    try {
        // No HUD was started here, so the scene holds no MenuHUD and the assignment itself throws.
        manager.SetState(std::make_shared<HUDMenuState>(Wrap));
        FAIL() << "no MenuHUD in the scene";
    } catch (const MissingView& error) {
        EXPECT_STREQ(error.what(), "Vesk.Quillo.HUDMenuState.View is not null. It must be in StateManager.");
    }
    std::vector<std::string> journal;
    auto state = std::make_shared<JournalState>(Wrap, "state", journal);
    EXPECT_THROW(state->View(), MissingView);
}

TEST_F(StateMachine, HudManagerHidesEveryViewUnderIt) {
    auto* hud = Engine::RectTransform::Create("HUD");
    std::vector<TestView*> views;
    for (const char* name : {"A", "B"})
        views.push_back(Engine::RectTransform::Create(name, &hud->GetGameObject())
                            ->GetGameObject()
                            .AddComponent<TestView>());
    // Added after its children, and no frame runs before the checks, so the views must already be
    // hidden when AddComponent returns.
    hud->GetGameObject().AddComponent<HUDManager>();
    for (TestView* view : views) {
        EXPECT_FALSE(view->Visibility());
        // Hiding works through the view's visibility alone; the object itself stays active.
        EXPECT_TRUE(view->GetGameObject().ActiveSelf());
    }
}

TEST_F(StateMachine, StatesAreNeverReusedNorNull) {
    Engine::RectTransform::Create("View")->GetGameObject().AddComponent<TestView>();
    std::vector<std::string> journal;
    StateManager manager;
    auto first = std::make_shared<JournalState>(Wrap, "first", journal);
    manager.SetState(first);
    EXPECT_THROW(manager.SetState(first), StateRefused);
    manager.SetState(std::make_shared<JournalState>(Wrap, "second", journal));
    EXPECT_THROW(manager.SetState(first), StateRefused); // ended, but begun before
    EXPECT_THROW(manager.SetState(nullptr), StateRefused);
    // Two entries for the first state's beginning, two for its end and two for the second's
    // beginning. The three refusals add none, so a refused assignment does not end the current
    // state either.
    EXPECT_EQ(journal.size(), 6u);
}

TEST_F(StateMachine, OnlyTheGamesScreenChangesExist) {
    const std::string_view start = HUDStateManager::Start, menu = HUDMenuState::FullTypeName(),
                           pause = HUDPauseState::FullTypeName(), play = HUDPlayState::FullTypeName(),
                           resume = HUDResumeState::FullTypeName(),
                           tutorial = HUDStateManager::TutorialStateName;
    const std::vector<std::string_view> all{menu, pause, play, resume, tutorial};
    // The complete table, checked for 6 origins against 5 targets, 30 pairs in all. The 12 listed
    // must be allowed and the other 18 refused: menu to play passes, menu to pause does not. Menu
    // and play may follow themselves, with a new state object each time. The start is an origin
    // only, so it is missing from the targets.
    const std::vector<std::pair<std::string_view, std::vector<std::string_view>>> allowed{
        {start, {menu, tutorial}}, {menu, {menu, play}},    {pause, {menu, play, resume}},
        {play, {pause, play}},     {resume, {pause, play}}, {tutorial, {play}},
    };
    for (const auto& [from, targets] : allowed)
        for (std::string_view to : all) {
            const bool expected = std::find(targets.begin(), targets.end(), to) != targets.end();
            EXPECT_EQ(HUDStateManager::IsTransition(from, to), expected) << from << " -> " << to;
        }
}

TEST_F(StateMachine, AChangeOutsideTheTableIsRefusedAndChangesNothing) {
    StartHud();
    IState* menu = Current();
    try {
        HudWrapper->HUD()->SetState(std::make_shared<HUDResumeState>(*HudWrapper));
        FAIL() << "menu to resume";
    } catch (const StateRefused& error) {
        EXPECT_STREQ(
            error.what(),
            "Vesk.Quillo.HUDMenuState to Vesk.Quillo.HUDResumeState is no screen change of the game.");
    }
    // The same object is still current and its view still shown, so the refusal comes before the
    // old state is ended. The call list holds only the start's Prepare.
    EXPECT_EQ(Current(), menu);
    EXPECT_TRUE(Scene.Menu->Visibility());
    EXPECT_FALSE(Scene.Play->Visibility());
    EXPECT_EQ(Game.Calls, std::vector<std::string>{"Prepare"});
}

TEST_F(StateMachine, AnEndedStateIsReleasedAndChannelsDoNotKeepIt) {
    StartHud();
    // A weak pointer does not keep the state alive, so it expires as soon as the last owner lets
    // go.
    std::weak_ptr<IState> menu = Current()->weak_from_this();
    PlayerData::Purchase().SetSubscriptionType(SubscriptionType::Monthly);
    Tap(Scene.Menu->PlayButton());
    EXPECT_TRUE(menu.expired());
    // News for the ended menu finds nobody: the daily gift stays as the play screen left it.
    Vesk::Quillo::DailyCollectButton* gift = Scene.Menu->DailyCollectButton();
    // Switched off by hand because a menu state that still listened would switch it on again for a
    // subscriber, as the next test shows.
    gift->GetGameObject().SetActive(false);
    PurchaseAggregator::Instance().Publish(SubscriptionMessage{SubscriptionType::Monthly});
    RunFrames(2);
    EXPECT_FALSE(gift->GetGameObject().ActiveSelf());
}

TEST_F(StateMachine, TheCurrentStateHearsPurchaseNews) {
    StartHud();
    Vesk::Quillo::DailyCollectButton* gift = Scene.Menu->DailyCollectButton();
    EXPECT_FALSE(gift->GetGameObject().ActiveSelf()); // not VIP
    // The record is changed before the message goes out, so a listener that reads the record finds
    // the type the message carries.
    PlayerData::Purchase().SetSubscriptionType(SubscriptionType::Monthly);
    PurchaseAggregator::Instance().Publish(SubscriptionMessage{SubscriptionType::Monthly});
    RunFrames(2);
    EXPECT_TRUE(gift->GetGameObject().ActiveSelf());
    EXPECT_FALSE(gift->IsLocked());
}

} // namespace

namespace {

class StateLifetime : public Testing::HudFixture {};

// The canvas is not part of the wrapper's object, so its buttons are still there to tap after the
// state behind them has gone. Neither tap may reach the game or open a popup.
TEST_F(StateLifetime, ViewsThatOutliveTheirStateCallNothing) {
    StartHud();
    std::weak_ptr<IState> menu = Current()->weak_from_this();
    Engine::Destroy(&HudWrapper->GetGameObject()); // the machine goes with its wrapper
    // The destruction is given a frame to take effect before the state is expected to be gone.
    RunFrames(1);
    EXPECT_TRUE(menu.expired());
    Tap(Scene.Menu->PlayButton());
    Tap(Scene.Menu->SettingsButton());
    EXPECT_EQ(Game.Calls, std::vector<std::string>{"Prepare"});
    EXPECT_TRUE(Scene.Popups->GetPopups().empty());
}

} // namespace
