#pragma once
// The HUD's canvas and popup stack on a headless display, without any screen running, with a fresh
// booster stock and the code-default configuration (no booster rows), and a level controller
// that takes and refuses boosters as the booster manager does.
#include "game/data/progress/GameConfiguration.h"
#include "game/data/progress/PlayerData.h"
#include "game/hud/boosterbar/BoosterBarTemplates.h"
#include "game/hud/boosterbar/BoosterButtons.h"
#include "game/play/boosters/BoosterData.h"
#include "game/play/boosters/BoosterType.h"
#include "tests/game/hud/HudFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace Testing {

// Refuses a booster with an empty stock or while Busy (another booster running, the level
// completing), else takes one from the stock; either way raises BoosterExecuted with the stock after.
class BoosterGameManager : public FakeGameManager {
public:
    std::pair<int32_t, bool> ExecuteBooster(Vesk::Quillo::BoosterType type) override {
        using Vesk::Quillo::BoosterData;
        const std::type_index boosterClass(*Engine::GetEnumEntry(type).Info.Type);
        int32_t count = BoosterData::GetBoosterCount(boosterClass);
        const bool executed = count > 0 && !Busy;
        if (executed) {
            BoosterData::AddBoosterCount(boosterClass, -1);
            count = BoosterData::GetBoosterCount(boosterClass);
        }
        Calls.push_back(std::string(executed ? "Executed " : "Refused ") +
                        std::string(Engine::EnumName(type)));
        BoosterExecuted().Raise({boosterClass, count, executed});
        return {count, executed};
    }
    std::vector<std::type_index> Boosters() const override { return Offered; }

    bool Busy = false;
    std::vector<std::type_index> Offered;
};

// Keeps every rewarded video asked for, to be paid out (or not) by the test.
class VideoLevelPopupRules : public FakeLevelPopupRules {
public:
    void ShowRewardedVideo(Vesk::Advertisement::RewardRequestPtr reward) override {
        Videos.push_back(std::move(reward));
    }
    std::vector<Vesk::Advertisement::RewardRequestPtr> Videos;
};

class OfferWrapper : public Vesk::Quillo::IWrapper {
public:
    OfferWrapper(Vesk::Quillo::IGameManager& game, Vesk::Quillo::ILevelPopupRules& rules)
        : _game(game), _rules(rules) {}
    Vesk::Quillo::IHUDManager* HUD() const override { return nullptr; }
    Vesk::Quillo::IGameManager& Game() const override { return _game; }
    Vesk::Quillo::ILevel& Level() const override { return Vesk::Quillo::PlayerData::Level(); }
    Vesk::Quillo::ISettings& Settings() const override { return Vesk::Quillo::PlayerData::SettingsData(); }
    Vesk::Quillo::ILevelPopupRules& LevelRules() const override { return _rules; }

private:
    Vesk::Quillo::IGameManager& _game;
    Vesk::Quillo::ILevelPopupRules& _rules;
};

class BoosterBarFixture : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        Vesk::Quillo::GameConfiguration::SetInstanceForTests(
            std::make_unique<Vesk::Quillo::GameConfigurationData>());
        Vesk::Quillo::BoosterData::ResetForTests();
        Vesk::Quillo::BoosterData::Install();
        Scene = Vesk::Quillo::HudScene::Build([] { return true; });
    }
    void TearDown() override {
        Vesk::Quillo::BoosterData::ResetForTests();
        Vesk::Quillo::GameConfiguration::ResetForTests();
        HudFixture::TearDown();
    }

    template <class T> static void SetStock(int32_t stock) {
        using Vesk::Quillo::BoosterData;
        BoosterData::AddBoosterCount<T>(stock - BoosterData::GetBoosterCount<T>());
    }

    // A bar across the bottom of the screen, over the HUD's canvas.
    Vesk::Quillo::BoosterButtons* MakeBar() {
        Vesk::Quillo::BoosterButtons* bar = Vesk::Quillo::BoosterBarTemplates::BuildBar(Scene.Hud);
        bar->RectTransform()->Place({0.5f, 0}, {0, 260},
                                    {4 * Vesk::Quillo::BoosterBarTemplates::ButtonSize +
                                         3 * Vesk::Quillo::BoosterBarTemplates::ButtonSpacing,
                                     Vesk::Quillo::BoosterBarTemplates::ButtonSize});
        return bar;
    }
    // A button loaded from the template its booster class names.
    template <class TBooster>
    Vesk::Quillo::BoosterButton<>* LoadButton(Engine::GameObject* parent = nullptr) {
        const auto* attribute =
            Vesk::Quillo::GetBoosterAttribute<Vesk::Quillo::BoosterButtonAttribute>(typeid(TBooster));
        return Engine::Templates::Instantiate<Vesk::Quillo::BoosterButton<>>(std::string(attribute->Type),
                                                                             parent);
    }

    BoosterGameManager Boosters;
    VideoLevelPopupRules Videos;
};

} // namespace Testing
