#pragma once
// The HUD over the real level controller, as the game scene has them: a headless display, the
// level controller on a small level of the test's own (or the tutorial, or a packaged level), the
// HUD built as the game builds it, a wrapper over the controller and ad rules of the test's own,
// and taps injected on widgets as the player makes them. Levels end by real moves or by the
// controller's own operations.
#include "engine/input/Input.h"
#include "engine/ui/core/RectTransform.h"
#include "framework/ui/popups/PopupManager.h"
#include "game/hud/screens/HudScene.h"
#include "game/hud/screens/PlayHUD.h"
#include "game/hud/screens/Wrapper.h"
#include "game/play/controller/PlayTemplates.h"
#include "tests/game/hud/HudFakes.h"
#include "tests/game/play/GameManagerFixture.h"

namespace Testing {

class GameHudFixture : public PlayTesting::GameManagerFixture {
protected:
    void SetUp() override {
        GameManagerFixture::SetUp();
        OpenDisplay();
        Vesk::Quillo::PlayTemplates::EnsureRegistered();
    }
    void TearDown() override {
        HudWrapper = nullptr;
        GameManagerFixture::TearDown();
    }

    // The controller, the HUD and the wrapper, run until the first screen has begun.
    void
    StartGame(Vesk::Quillo::Wrapper::TutorialStateFactory tutorial = Vesk::Quillo::Wrapper::TutorialScreen) {
        MakeManager();
        Scene = Vesk::Quillo::HudScene::Build([] { return true; });
        // Collected tiles fly to the play screen's counter, as in the game scene.
        Manager->SetCollectTarget(&Scene.Play->Collector()->GetGameObject());
        HudWrapper = Engine::GameObject::Create("Wrapper")->AddComponent<Vesk::Quillo::Wrapper>(
            *Manager, Rules, std::move(tutorial));
        RunFrames(Vesk::Quillo::Wrapper::StartFrames);
    }

    Vesk::Quillo::IState* Current() { return HudWrapper->HUD() ? HudWrapper->HUD()->State() : nullptr; }
    template <class S> S* In() { return dynamic_cast<S*>(Current()); }

    // A press and a release on the widget's centre, a frame each, then a frame for what follows.
    void Tap(Engine::Component* widget) {
        ASSERT_NE(widget, nullptr);
        Engine::Rect r = widget->GetComponent<Engine::RectTransform>()->WorldRect();
        Engine::Vector3 centre(r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0);
        Engine::Input::InjectPointerDownAtWorld(centre);
        RunFrames(1);
        Engine::Input::InjectPointerUpAtWorld(centre);
        RunFrames(2);
    }

    // After the screen built a level: the play helpers look at it, and its first fill settles.
    void SettleLevel() {
        Follow();
        ASSERT_NE(Mode, nullptr) << "a level is built";
        ASSERT_TRUE(Settle()) << "the first fill settles";
    }

    // Frames until the board takes input again: true then; false once a level end was reported
    // (the screens may have torn the level down: look at Manager->Mode() afresh) or time ran out.
    bool SettleOrEnd(float seconds = 60) {
        const size_t ended = Completed.size();
        const double end = Engine::Time::GameTimeDouble() + seconds;
        RunFrames(1);
        while (Engine::Time::GameTimeDouble() < end) {
            if (Completed.size() != ended) return false;
            Vesk::Quillo::GameMode* mode = Manager->Mode();
            if (mode && mode == Mode && mode->Interactable() && !mode->IsRunning() &&
                !mode->Boosters()->Tracked())
                return true;
            RunFrames(1);
        }
        return false;
    }

    // Legal moves, first first, until the level has ended; false when it did not.
    bool PlayUntilTheEnd(int maxMoves = 200) {
        const size_t ended = Completed.size();
        for (int i = 0; i < maxMoves && Completed.size() == ended; ++i) {
            const auto moves = LegalMoves();
            if (moves.empty()) return false;
            Drag(moves.front().first, moves.front().second);
            if (!SettleOrEnd(30)) break;
        }
        return Completed.size() != ended;
    }

    Vesk::UI::IPopupView* TopPopup() const {
        const auto& popups = Scene.Popups->GetPopups();
        return popups.empty() ? nullptr : popups.front(); // the stack lists its top first
    }

    FakeLevelPopupRules Rules;
    Vesk::Quillo::HudScene Scene;
    Vesk::Quillo::Wrapper* HudWrapper = nullptr;
};

} // namespace Testing
