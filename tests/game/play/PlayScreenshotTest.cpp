// Headless screenshots of a level in play: the middle of a cascade (the first group gone, the
// tiles above it falling), and a lost level with the top tiles flying off. They are written to
// <build>/test-screenshots/PlayCascade.png and PlayLoss.png.
#include "engine/input/Input.h"
#include "engine/system/Random.h"
#include "game/board/layout/GridLayout.h"
#include "tests/game/play/PlayFixture.h"

namespace PlayTesting {
namespace {

class PlayScreenshot : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        Engine::Random::SeedForTests(5); // the same throw every run
        OpenDisplay();
    }

    void StartDrawn(const LevelSpec& spec) {
        Start(spec);
        Background = GridLayoutFactory::Create(Board->Grid());
    }

    // A pixel of the frame at a world position, as the display drew it last.
    SDL_Color PixelAt(Engine::Vector3 world) const {
        const Engine::Vector2 screen = Engine::Input::WorldToScreen(world);
        return Display()
            ->PixelAt(static_cast<int>(screen.x), static_cast<int>(screen.y))
            .value_or(SDL_Color{});
    }

    GridLayout* Background = nullptr;
};

std::vector<std::string> Rows(int count) {
    std::vector<std::string> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back(i % 2 ? "b c d e f g ." : "c d e f g h .");
    return rows;
}

TEST_F(PlayScreenshot, TheMiddleOfACascade) {
    StartDrawn({.Board = {". . . . . . .", ". . f . . . .", ". . e . . . .", ". . b . . . .", "b b a . . . a",
                          "c d W2 a . . e", "d c e f g . f"},
                .Rows = Rows(10)});
    ASSERT_TRUE(Settle());
    Drag(Coord(6, 4), -3);
    // The first group has gone and the column above it is on its way down.
    for (int guard = 0; guard < 300 && TimeOf("Matched(3)") < 0; ++guard)
        RunFrames(1);
    const double matched = TimeOf("Matched(3)");
    ASSERT_GT(matched, 0);
    while (Engine::Time::GameTimeDouble() < matched + GameMode::DefaultMatchWait + 0.12)
        RunFrames(1);
    SaveScreenshot("PlayCascade");
    EXPECT_GT(IndexOf("Fell"), IndexOf("Matched(3)")) << Order();
    // The wood still stands where it was, and the board's tiles draw over the background.
    const SDL_Color wood = PixelAt(CellPosition(Coord(2, 5)));
    const SDL_Color empty = PixelAt(CellPosition(Coord(5, 1)));
    EXPECT_NE(std::tuple(wood.r, wood.g, wood.b), std::tuple(empty.r, empty.g, empty.b));
    ASSERT_TRUE(Settle());
}

TEST_F(PlayScreenshot, ALostLevelWithItsTopTilesFlying) {
    StartDrawn({.Board = {"a b c . e . g", "b c d . f . h", "c d e f g . a", "d e f g h a b", "e f g h a b c",
                          "f g h a b c d", "g h a b c d e"},
                .Rows = Rows(10)});
    ASSERT_TRUE(Settle());
    Drag(Coord(4, 2), 1);
    for (int guard = 0; guard < 300 && TimeOf("Completing(lost,10)") < 0; ++guard)
        RunFrames(1);
    const double completing = TimeOf("Completing(lost,10)");
    ASSERT_GT(completing, 0) << Order();
    while (Engine::Time::GameTimeDouble() < completing + 0.45)
        RunFrames(1);
    SaveScreenshot("PlayLoss");
    // The top-left tile has left its cell.
    Item* thrown = Board->FindItem(0, 0);
    ASSERT_TRUE(thrown);
    EXPECT_GT(Engine::Vector3::Distance(thrown->GetTransform().Position(), CellPosition(Coord(0, 0))), 0.3f);
    ASSERT_TRUE(Settle());
}

} // namespace
} // namespace PlayTesting
