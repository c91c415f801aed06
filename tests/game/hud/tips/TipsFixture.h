#pragma once
// A real level of the level controller on the fixed clock with the game scene's HUD (its canvas
// before the main camera) and the tip manager, as the game scene puts them together: either bare
// (the play view shown, the level played by the controller's own operations) or with the screens
// running over the controller (the level played from the menu, the play screen filling and
// clearing its booster bar). The board is given as the level record's saved board, so a test
// says exactly what the level starts with: one string per row from the top, tokens as in the play
// tests, plus "S+a" for a block of a stone followed by a plain tile.
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/core/RectTransform.h"
#include "framework/serialization/JsonPrefs.h"
#include "framework/timers/TimerManager.h"
#include "game/board/records/ItemDataJsonConverter.h"
#include "game/hud/boosterbar/BoosterBarTemplates.h"
#include "game/hud/boosterbar/BoosterButtons.h"
#include "game/hud/screens/HudScene.h"
#include "game/hud/screens/MenuHUD.h"
#include "game/hud/screens/PlayHUD.h"
#include "game/hud/tips/TipTemplates.h"
#include "game/hud/tips/TutorialAttribute.h"
#include "game/hud/tips/TutorialManager.h"
#include "game/hud/tips/TutorialOverlay.h"
#include "game/hud/tips/TutorialPrefsData.h"
#include "game/play/boosters/BoosterClassAttributes.h"
#include "game/play/controller/PlayTemplates.h"
#include "tests/game/hud/GameHudFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace TipTesting {

using namespace Vesk::Quillo;
using PlayTesting::LevelSetup;

class TipsFixture : public Testing::GameHudFixture {
protected:
    void SetUp() override {
        GameHudFixture::SetUp();
        Vesk::TimerManager::SetPaused(false);
    }
    void TearDown() override {
        Tips = nullptr;
        Vesk::TimerManager::SetPaused(false);
        GameHudFixture::TearDown();
    }

    // The level of the setup with the board given row by row and the boosters it offers.
    // With a definition, that one (a packaged level) is played instead of the setup's.
    static void InstallBoard(const std::vector<std::string>& board, std::vector<BoosterType> boosters = {},
                             LevelSetup setup = {}, std::unique_ptr<LevelData> definition = nullptr) {
        if (definition)
            PlayerData::CreateLevel(std::move(definition));
        else
            Install(setup);
        PlayerData::Level().Data()->Boosters = std::move(boosters);
        std::vector<Engine::Json>& saved = PlayerData::Level().Layout().Items;
        saved.clear();
        for (const Creator::SavedRow& row : Saved(board)) {
            Engine::Json blocks = Engine::Json::array();
            for (const BlockData& block : row) {
                Engine::Json records = Engine::Json::array();
                for (const auto& record : block) {
                    Engine::Json out;
                    ItemDataJsonConverter::WriteJson(out, record.get());
                    records.push_back(std::move(out));
                }
                blocks.push_back(std::move(records));
            }
            saved.push_back(std::move(blocks));
        }
    }

    // The bare scene: the HUD with the play view shown, the controller and the tip manager.
    void BuildScene() {
        TipTemplates::Register();
        Scene = HudScene::Build([] { return true; });
        Scene.Play->SetVisibility(true);
        MakeManager();
        MakeTips();
    }
    // The scene with its screens: the menu first, the level played from it.
    void BuildGame() {
        TipTemplates::Register();
        StartGame();
        MakeTips();
    }
    void MakeTips() {
        Tips = Engine::GameObject::Create("TutorialManager")->AddComponent<TutorialManager>(Manager);
        Tips->Executed.Add([this](const std::string& type) { Ended.push_back(type); });
    }
    // With the screens: Play on the menu, then the first fill settles (the tips then run).
    void PlayFromTheMenu() {
        Tap(Scene.Menu->PlayButton());
        SettleLevel();
        RunFrames(1);
    }
    BoosterButtons* Bar() const { return Scene.Play->BoosterButtons(); }

    // Plays the level and runs until its board first takes input (the tips then run).
    void StartLevel() {
        PlayAndSettle();
        RunFrames(1);
    }

    // A fresh start of the program: a new world over the same store, everything made again.
    void RestartProgram() {
        Tips = nullptr;
        HudWrapper = nullptr;
        Manager = nullptr;
        Mode = nullptr;
        Board = nullptr;
        Lights = nullptr;
        Ended.clear();
        Engine::World::Reset();
        auto configuration = std::make_unique<GameConfigurationData>();
        DifficultyRateOfLevel rates;
        rates.Rate = {BlockType::DefaultSingle, BlockType::DefaultSingle, BlockType::DefaultDouble,
                      BlockType::None, BlockType::None};
        configuration->SetDifficultyRateOfLevel(std::vector<DifficultyRateOfLevel>{rates});
        GameConfiguration::SetInstanceForTests(std::move(configuration));
        PlayerData::ResetForTests();
        ItemPictures::ResetForTests();
        Vesk::CoroutineManager::Initialize(
            Engine::GameObject::Create("Routines")->AddComponent<PlayTesting::RoutineHost>());
        ItemTemplates::EnsureRegistered();
        auto* cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject->GetTransform().SetLocalPosition({0, 0, -10});
        Camera = cameraObject->AddComponent<Engine::Camera>();
        Engine::Input::EnsureInstalled();
        BoosterData::Install();
        ChooseImageManager::ResetForTests();
        PlayTemplates::EnsureRegistered();
    }

    static std::vector<std::string> Names() {
        return Vesk::Serialization::JsonPrefs::Read<TutorialPrefsData>()->Names;
    }
    static bool Recorded(const std::string& name) {
        const auto names = Names();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    static void Record(const std::vector<std::string>& names) {
        TutorialPrefsData record;
        record.Names = names;
        Vesk::Serialization::JsonPrefs::Save(record);
    }

    std::string CurrentType() const {
        TutorialAttribute* tip = Tips->Current();
        return tip ? std::string(tip->Type()) : std::string();
    }
    // The bubble of the tip running, or null.
    TutorialOverlay* Bubble() const {
        TutorialAttribute* tip = Tips->Current();
        TutorialOverlayDecorator* overlay = tip ? tip->Overlay() : nullptr;
        return overlay ? overlay->Inner() : nullptr;
    }
    // Taps the middle of the screen (the overlay's tap target), a frame each for press and release.
    void TapScreen() {
        const Engine::Vector3 centre = Camera->GetTransform().Position();
        Engine::Input::InjectPointerDownAtWorld({centre.x, centre.y, 0});
        RunFrames(1);
        Engine::Input::InjectPointerUpAtWorld({centre.x, centre.y, 0});
        RunFrames(1);
    }
    // Waits out the bubble's opening, then taps it away.
    void DismissBubble() {
        RunSeconds(TutorialOverlay::OpenYSeconds + 0.1f);
        TapScreen();
        RunFrames(1);
    }
    // Toggles the board's input lock, as the end of any move does.
    void LockAndUnlock() {
        Mode->SetInteractable(false);
        Mode->SetInteractable(true);
        RunFrames(1);
    }

    Item* TileAt(int32_t x, int32_t y) const { return Board->FindItem(x, y); }

    TutorialManager* Tips = nullptr;
    std::vector<std::string> Ended;

private:
    static std::vector<Creator::SavedRow> Saved(const std::vector<std::string>& board) {
        std::vector<Creator::SavedRow> saved;
        for (size_t y = 0; y < board.size(); ++y) {
            Creator::SavedRow row;
            int32_t x = 0;
            for (const std::string& token : Tokens(board[y])) {
                std::vector<BlockData> blocks;
                int32_t width = 0;
                if (token == "S+a") {
                    auto tile = ItemData::Create(ItemType::Default);
                    dynamic_cast<SpriteItemData&>(*tile).Asset = ItemAsset(0);
                    blocks = {BlockData{ItemData::Create(ItemType::Stone), tile}};
                    width = 2;
                } else {
                    blocks = Blocks(token);
                    width = Width(token);
                }
                for (BlockData& block : blocks) {
                    for (size_t i = 0; i < block.size(); ++i)
                        if (block[i])
                            block[i]->Position =
                                Vesk::Coord(x + static_cast<int32_t>(i), static_cast<int32_t>(y));
                    if (!block.empty() && block.front()) row.push_back(block);
                }
                x += width;
            }
            saved.push_back(row);
        }
        return saved;
    }
};

} // namespace TipTesting
