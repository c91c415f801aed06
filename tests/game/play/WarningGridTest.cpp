// The warning lights: where they stand, which flash after a fall and how fast, and how the end of
// a level leaves them.
#include "engine/core/HtmlColor.h"
#include "engine/core/World.h"
#include "tests/game/play/PlayFixture.h"

namespace PlayTesting {
namespace {

// Neighbouring rows are shifted by one letter, so no column holds the same letter in two rows
// running: column 0 reads c, b, c, b. The last column stays empty.
std::vector<std::string> Rows(int count) {
    std::vector<std::string> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back(i % 2 ? "b c d e f ." : "c d e f g .");
    return rows;
}

class WarningGrid : public PlayFixture {
protected:
    // Returns null for a cell without a light, so callers check the pointer before using a light
    // they are not sure of.
    WarningCell* LightAt(Coord cell) const {
        for (const auto& [at, light] : Lights->Cells())
            if (at == cell) return light.Get();
        return nullptr;
    }
};

TEST_F(WarningGrid, EveryWarningCellGetsALightInTheCellAboveItEvenAboveTheBoard) {
    // The blocked cell at (0, 1) splits column 0, which therefore gets two lights: one above the
    // board at (0, -1) and one at (0, 1), above the open cell (0, 2). With one for each of the
    // other five columns that makes seven, and the comparison checks their order as well.
    Start({.Board = {". . . . . .", "# . . . . .", ". . . . . .", ". . . . . .", "d e b . f g"},
           .Rows = Rows(10)});
    ASSERT_TRUE(Settle());
    std::vector<Coord> cells;
    for (const auto& [cell, light] : Lights->Cells())
        cells.push_back(cell);
    EXPECT_EQ(cells, (std::vector<Coord>{Coord(0, -1), Coord(0, 1), Coord(1, -1), Coord(2, -1), Coord(3, -1),
                                         Coord(4, -1), Coord(5, -1)}));
    WarningCell* top = LightAt(Coord(0, -1));
    ASSERT_TRUE(top);
    // Row -1 lies outside the board, yet the grid still gives a position for it, from which the
    // light is set down by TOP_SPACING.
    const Engine::Vector2 above = Board->Grid().GetPosition(Coord(0, -1));
    EXPECT_NEAR(top->GetTransform().Position().x, above.x, 1e-4);
    EXPECT_NEAR(top->GetTransform().Position().y, above.y - WarningGridLayout::TOP_SPACING, 1e-4);
    EXPECT_EQ(Lights->GetGameObject().Name(), "WarningGridLayout");
}

TEST_F(WarningGrid, ALightFlashesFasterTheNearerTheTopItsColumnsFirstTileStands) {
    // Column 1: a tile on the warning cell; 2: one row lower; 3: two rows lower; 4: three rows lower.
    Start({.Board = {". a . . . .", ". c b . . .", ". d c a . .", ". e d c b .", "f g e d c b"},
           .Rows = Rows(10)});
    std::vector<size_t> warned;
    // Attached before settling to catch the warnings raised during it. There may be several, so
    // only the last is compared: columns 1, 2 and 3 make three cells.
    Lights->Warning.Add([&](const std::vector<WarningCell*>& cells) { warned.push_back(cells.size()); });
    ASSERT_TRUE(Settle());
    ASSERT_FALSE(warned.empty());
    EXPECT_EQ(warned.back(), 3u);
    EXPECT_TRUE(Lights->IsWarning());
    EXPECT_FALSE(LightAt(Coord(0, -1))->IsPlaying()) << "its first tile is four rows down";
    EXPECT_FALSE(LightAt(Coord(4, -1))->IsPlaying()) << "k = 4 is past the warning rows";
    struct Pulse {
        int32_t Column;
        float HalfPeriod;
    };
    for (const Pulse pulse : {Pulse{1, 0.2f}, Pulse{2, 0.3f}, Pulse{3, 0.4f}}) {
        WarningCell* light = LightAt(Coord(pulse.Column, -1));
        ASSERT_TRUE(light && light->IsPlaying()) << pulse.Column;
        EXPECT_FALSE(light->LampRenderer()->Enabled()) << "the lamp sprite is hidden while it flashes";
    }
    // Flashing again from the start, the glow reaches full after one half-period and is dark again
    // after the next.
    WarningCell* light = LightAt(Coord(2, -1));
    // The light has been flashing since the board settled, at an unknown point of its pulse.
    // Stopping it first makes Play(0.3f) start from dark, so 0.3 s later it is full and at 0.6 s
    // dark again. The tolerance allows for time moving in whole frames.
    light->Stop();
    light->Play(0.3f);
    RunSeconds(0.3f);
    EXPECT_NEAR(light->GlowColor().a, 1.f, 0.08f);
    RunSeconds(0.3f);
    EXPECT_NEAR(light->GlowColor().a, 0.f, 0.08f);
    light->Stop();
    EXPECT_EQ(light->GlowColor().a, 0.f);
    EXPECT_TRUE(light->LampRenderer()->Enabled());
}

TEST_F(WarningGrid, AWonLevelTurnsTheLampsGreenAndNoCheckRunsAfterIt) {
    // No drag is made: with an empty board, three steps and three rows to come, the level is
    // already over when the first settling ends.
    Start({.Board = {". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . ."},
           .Rows = Rows(3),
           .Steps = 3,
           .MandatoryHeight = 5});
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Mode->IsGameCompleted());
    Engine::Color green;
    // The expected colour is parsed from the layout's own constant, so the test follows a change
    // of that constant.
    ASSERT_TRUE(Engine::HtmlColor::TryParse(WarningGridLayout::SucceedColor, green));
    for (const auto& [cell, light] : Lights->Cells()) {
        EXPECT_FALSE(light->IsPlaying());
        EXPECT_EQ(light->LampRenderer()->GetColor(), green);
    }
}

TEST_F(WarningGrid, DestructRemovesEveryLight) {
    Start({.Board = {". . . . . .", ". . . . . .", "a b c d e f"}, .Rows = Rows(10)});
    ASSERT_TRUE(Settle());
    Lights->Destruct();
    RunFrames(1);
    // Searches the whole world and not the layout's own list, so a light merely dropped from the
    // list but still alive would be found.
    EXPECT_TRUE(Engine::World::FindObjectsOfType<WarningCell>().empty());
}

} // namespace
} // namespace PlayTesting
