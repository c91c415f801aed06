// The service locator's start: which screen comes first for the configuration's tutorial flag and
// the player's level, and the records it hands out read afresh on every call.
#include "engine/core/GameObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "framework/serialization/JsonSerializer.h"
#include "game/data/progress/GameConfiguration.h"
#include "game/hud/screens/HUDMenuState.h"
#include "game/hud/screens/HUDStateManager.h"
#include "game/hud/states/State.h"
#include "tests/game/hud/HudFixture.h"

#include <gtest/gtest.h>

using namespace Vesk::Quillo;

namespace {

class TutorialView : public Vesk::UI::UIBaseBehaviour {};

// Stands in for the tutorial screen, which is built with the tutorial level.
class StandInTutorialState : public State<TutorialView> {
public:
    explicit StandInTutorialState(IWrapper& manager) : State<TutorialView>(manager) {}
    std::string_view StateName() const override { return HUDStateManager::TutorialStateName; }

    // Whether the wrapper handed out its state machine while this state began.
    bool HudSeenAtBegin = false;

protected:
    void OnActivated(bool activated) override {
        if (activated && Manager()) HudSeenAtBegin = Manager()->HUD() != nullptr;
    }
    void RegisteredEvents() override {}
    void UnregisteredEvents() override {}
};

struct StartCase {
    const char* Name;
    bool HasTutorial;
    int32_t Level;
    bool TutorialFirst;
};

class WrapperStart : public Testing::HudFixture {
protected:
    void TearDown() override {
        GameConfiguration::ResetForTests();
        HudFixture::TearDown();
    }
    static void UseTutorial(bool hasTutorial) {
        Vesk::Serialization::JsonSerializer json;
        GameConfiguration::SetInstanceForTests(json.Deserialize<GameConfigurationData>(
            std::string("{\"HasTutorial\":") + (hasTutorial ? "true" : "false") + "}"));
    }
};

TEST_F(WrapperStart, TheTutorialComesFirstOnlyWithTheFlagAndThePlayerInIt) {
    const StartCase cases[] = {
        {"fresh player, tutorial on", true, 0, true},
        {"level 0, tutorial off", false, 0, false},
        {"past the tutorial", true, 5, false},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.Name);
        PlayerData::ResetForTests();
        UseTutorial(c.HasTutorial);
        ASSERT_EQ(GameConfiguration::Instance().HasTutorial(), c.HasTutorial);
        if (c.Level != 0) PlayerData::LoadLevel(c.Level);
        auto* tutorial = Engine::RectTransform::Create("Tutorial");
        tutorial->GetGameObject().AddComponent<TutorialView>();
        Scene = HudScene::Build([] { return true; });
        HudWrapper = Engine::GameObject::Create("Wrapper")->AddComponent<Wrapper>(
            Game, Rules, [](IWrapper& wrapper) -> std::shared_ptr<IState> {
                return std::make_shared<StandInTutorialState>(wrapper);
            });
        RunFrames(Wrapper::StartFrames);
        ASSERT_NE(Current(), nullptr);
        EXPECT_EQ(IsIn<StandInTutorialState>(), c.TutorialFirst);
        EXPECT_EQ(IsIn<HUDMenuState>(), !c.TutorialFirst);
        for (Engine::GameObject* made :
             {&HudWrapper->GetGameObject(), &Scene.Canvas->GetGameObject(), &tutorial->GetGameObject()})
            Engine::DestroyImmediate(made);
    }
}

// The machine is handed out only once the first state has begun: not in the first frames, and
// not to the first state while it begins.
TEST_F(WrapperStart, TheHudIsHandedOutOnlyAfterTheFirstStateBegan) {
    UseTutorial(true);
    auto* tutorial = Engine::RectTransform::Create("Tutorial");
    tutorial->GetGameObject().AddComponent<TutorialView>();
    Scene = HudScene::Build([] { return true; });
    std::shared_ptr<StandInTutorialState> first;
    HudWrapper = Engine::GameObject::Create("Wrapper")->AddComponent<Wrapper>(
        Game, Rules, [&first](IWrapper& wrapper) -> std::shared_ptr<IState> {
            first = std::make_shared<StandInTutorialState>(wrapper);
            return first;
        });
    RunFrames(Wrapper::StartFrames - 1);
    EXPECT_EQ(HudWrapper->HUD(), nullptr);
    EXPECT_EQ(first, nullptr) << "no state is made before the third frame";
    RunFrames(1);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->HudSeenAtBegin);
    ASSERT_NE(HudWrapper->HUD(), nullptr);
    EXPECT_EQ(HudWrapper->HUD()->State(), first.get());
}

TEST_F(WrapperStart, RecordsAreReadAfreshOnEveryCall) {
    StartHud();
    ISettings* before = &HudWrapper->Settings();
    PlayerData::ResetForTests();
    PlayerData::SettingsData().SetMuteSfx(true);
    EXPECT_TRUE(HudWrapper->Settings().MuteSfx());
    EXPECT_NE(&HudWrapper->Settings(), before);
    EXPECT_EQ(&HudWrapper->Game(), &Game);
    EXPECT_EQ(&HudWrapper->LevelRules(), &Rules);
}

} // namespace

namespace {

// A level controller that is a scene component, as the game's is.
class ComponentGame : public Engine::Component, public Testing::FakeGameManager {};

TEST_F(WrapperStart, ALevelControllerGoneWithItsObjectIsReportedNotRead) {
    auto* game = Engine::GameObject::Create("Game")->AddComponent<ComponentGame>();
    auto* wrapper = Engine::GameObject::Create("Wrapper")->AddComponent<Wrapper>(
        *game, Rules, Wrapper::TutorialStateFactory{});
    EXPECT_EQ(&wrapper->Game(), game);
    Engine::DestroyImmediate(&game->GetGameObject());
    // Its memory is gone: the wrapper knows from its weak handle alone.
    EXPECT_THROW(wrapper->Game(), std::logic_error);
    EXPECT_EQ(&wrapper->LevelRules(), &Rules) << "plain rules stay";
}

} // namespace
