// When the fireworks play: the second and later match since the last real move, executed booster
// or level start, and any match of more than five tiles; they stand at the tiles' mean position.
#include "engine/core/Templates.h"
#include "tests/game/play/GameManagerFixture.h"

namespace PlayTesting {
namespace {

class Fireworks : public GameManagerFixture {
protected:
    void SetUp() override {
        GameManagerFixture::SetUp();
        // A firework of the test's own notes where it was placed.
        Engine::Templates::Register(std::string(FireworkManager::FireworkName),
                                    [this](Engine::GameObject* parent) {
                                        auto* object = Engine::GameObject::Create("Firework", parent);
                                        Played.push_back(object);
                                        return object;
                                    });
        Install({});
        MakeManager();
        PlayAndSettle();
    }
    void TearDown() override {
        Engine::Templates::Unregister(std::string(FireworkManager::FireworkName));
        GameManagerFixture::TearDown();
    }

    void Match(size_t tiles) {
        MatchedEventArgs args;
        for (size_t i = 0; i < tiles; ++i)
            args.Positions.push_back({static_cast<float>(i), 1, 0});
        Mode->Matched().Raise(args);
    }
    void Booster(bool executed) {
        Manager->GetBoosterManager().BoosterExecuted.Raise(
            BoosterExecutedEventArgs{typeid(int), 2, executed});
    }

    std::vector<Engine::GameObject*> Played;
};

struct CountCase {
    std::string Name;
    std::string
        Script; // m<n>: a match of n tiles, D: a move, d: a drop back, B/b: booster run/refused, R: restart
    std::vector<int> Plays; // after each match, how many fireworks have played
};

class FireworkCounting : public Fireworks, public ::testing::WithParamInterface<CountCase> {};

TEST_P(FireworkCounting, FollowsTheMatchesSinceTheLastReset) {
    std::vector<int> plays;
    const std::string& script = GetParam().Script;
    for (size_t i = 0; i < script.size(); ++i) {
        switch (script[i]) {
        case 'm': {
            size_t end = i + 1;
            while (end < script.size() && std::isdigit(static_cast<unsigned char>(script[end])))
                ++end;
            Match(std::stoul(script.substr(i + 1, end - i - 1)));
            plays.push_back(static_cast<int>(Played.size()));
            i = end - 1;
            break;
        }
        case 'D':
            Mode->Dropped().Raise(true);
            break;
        case 'd':
            Mode->Dropped().Raise(false);
            break;
        case 'B':
            Booster(true);
            break;
        case 'b':
            Booster(false);
            break;
        case 'R':
            Manager->Restart();
            Follow();
            break;
        }
    }
    EXPECT_EQ(plays, GetParam().Plays);
}

INSTANTIATE_TEST_SUITE_P(Scripts, FireworkCounting,
                         ::testing::Values(CountCase{"FirstMatchOfFiveIsQuiet", "Dm5", {0}},
                                           CountCase{"FirstMatchOfSixPlays", "Dm6", {1}},
                                           CountCase{
                                               "EveryFurtherMatchOfACascadePlays", "Dm3m3m3", {0, 1, 2}},
                                           CountCase{"AMatchWithNoTilesIsIgnored", "Dm0m3", {0, 0}},
                                           CountCase{"ADropBackDoesNotReset", "Dm3dm3", {0, 1}},
                                           CountCase{"AMoveResets", "Dm3Dm3", {0, 0}},
                                           CountCase{"AnExecutedBoosterResets", "Dm3Bm3m3", {0, 0, 1}},
                                           CountCase{"ARefusedBoosterDoesNot", "Dm3bm3", {0, 1}},
                                           CountCase{"ARestartResets", "Dm3Rm3", {0, 0}}),
                         [](const auto& info) { return info.param.Name; });

TEST_F(Fireworks, StandAtTheMeanOfTheMatchedTiles) {
    Mode->Dropped().Raise(true);
    Match(7); // x 0..6, y 1
    ASSERT_EQ(Played.size(), 1u);
    EXPECT_EQ(Played.front()->GetTransform().Position(), Engine::Vector3(3, 1, 0));
}

} // namespace
} // namespace PlayTesting
