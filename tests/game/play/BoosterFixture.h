#pragma once
// The play tests' level with the booster stock and a booster manager bound to its game mode, as
// the level controller binds them; the manager's events are noted with the game mode's.
#include "game/play/boosters/Booster.h"
#include "game/play/boosters/BoosterData.h"
#include "game/play/boosters/BoosterManager.h"
#include "tests/game/play/PlayFixture.h"

#include <typeindex>

namespace PlayTesting {

class BoosterFixture : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        BoosterData::ResetForTests();
        BoosterData::Install();
        Manager = std::make_unique<BoosterManager>();
        Manager->BoosterExecuted.Add([this](const BoosterExecutedEventArgs& a) {
            Note(Engine::Format("BoosterExecuted({0},{1})", a.Count, a.IsExecuted ? "ran" : "refused"));
        });
        Manager->BoosterCompleted.Add([this](Booster*) { Note("BoosterCompleted"); });
    }
    void TearDown() override {
        Manager.reset();
        BoosterData::ResetForTests();
        PlayFixture::TearDown();
    }

    // Builds and settles the level, binds the manager and sets the stock of the booster.
    template <class T> void Begin(const LevelSpec& spec, int32_t stock = 2) {
        Start(spec);
        ASSERT_TRUE(Settle());
        Manager->Initialize(Mode);
        SetStock<T>(stock);
    }
    template <class T> static void SetStock(int32_t stock) {
        BoosterData::AddBoosterCount<T>(stock - BoosterData::GetBoosterCount<T>());
    }

    // Runs frames until the manager has no running booster; false when that took longer.
    bool Finish(float seconds = 20) {
        const double end = Engine::Time::GameTimeDouble() + seconds;
        while (Manager->Running() && Engine::Time::GameTimeDouble() < end)
            RunFrames(1);
        return !Manager->Running() && Settle(seconds);
    }

    std::unique_ptr<BoosterManager> Manager;
};

} // namespace PlayTesting
