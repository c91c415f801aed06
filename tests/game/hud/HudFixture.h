#pragma once
// The game scene's HUD on a headless display with a fresh player in a store of the test's own:
// the HUD built as the game builds it, a wrapper over a fake level controller and fake ad rules,
// and clicks injected on widgets as the player makes them.
#include "engine/core/GameObject.h"
#include "engine/ui/core/RectTransform.h"
#include "framework/ui/popups/PopupManager.h"
#include "game/data/progress/PlayerData.h"
#include "game/hud/screens/HudScene.h"
#include "game/hud/screens/Wrapper.h"
#include "tests/game/hud/HudFakes.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/TempPrefs.h"

#include <memory>
#include <optional>

namespace Testing {

class HudFixture : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        _store.emplace();
        Vesk::Quillo::PlayerData::ResetForTests();
    }
    void TearDown() override {
        HeadlessFixture::TearDown();
        Vesk::Quillo::PlayerData::ResetForTests();
        _store.reset();
    }

    // The HUD and a wrapper, run until the first screen has begun. The stand-in controller builds
    // no tutorial level, so the menu comes first unless a test asks for the tutorial screen.
    void StartHud(
        std::function<bool()> probe = [] { return true; },
        Vesk::Quillo::Wrapper::TutorialStateFactory tutorial = {}) {
        Scene = Vesk::Quillo::HudScene::Build(std::move(probe));
        HudWrapper = Engine::GameObject::Create("Wrapper")->AddComponent<Vesk::Quillo::Wrapper>(
            Game, Rules, std::move(tutorial));
        RunFrames(Vesk::Quillo::Wrapper::StartFrames);
    }

    Vesk::Quillo::IState* Current() { return HudWrapper->HUD() ? HudWrapper->HUD()->State() : nullptr; }
    template <class S> bool IsIn() { return dynamic_cast<S*>(Current()) != nullptr; }

    // A press and a release on the widget's centre, a frame each, then a frame for what follows.
    void Tap(Engine::Component* widget) {
        ASSERT_NE(widget, nullptr);
        Engine::Rect r = widget->GetComponent<Engine::RectTransform>()->WorldRect();
        Engine::Vector3 centre(r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0);
        PressAt(centre);
        ReleaseAt(centre);
        RunFrames(1);
    }

    FakeGameManager Game;
    FakeLevelPopupRules Rules;
    Vesk::Quillo::HudScene Scene;
    Vesk::Quillo::Wrapper* HudWrapper = nullptr;

private:
    std::optional<TempPrefsStore> _store;
};

} // namespace Testing
