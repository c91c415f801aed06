// The tip manager over a real level of the level controller: which tips a board brings, in which
// order they run, what each one lifts and records, and what holds them back.
#include "game/board/kinds/DefaultItem.h"
#include "game/hud/tips/ItemTutorialAttribute.h"
#include "game/hud/tips/TutorialAttributes.h"
#include "tests/game/hud/tips/TipsFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace TipTesting;

class TutorialManagerTest : public TipsFixture {};

// Rows of a 6 x 6 board from the top; the tiles stand at the bottom so the first fill keeps them.
const std::vector<std::string> TileBlockBoard{
    ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", "a b ab . c",
};

struct FirstTipCase {
    const char* Name;
    std::vector<std::string> Board;
    const char* Expected; // the recorded name of the tip shown first, "" for none
};

TEST_F(TutorialManagerTest, TheBoardBringsTheTipOfItsFirstBlockOfEachKind) {
    const FirstTipCase cases[] = {
        {"a two-tile plain block", TileBlockBoard, "DefaultItem"},
        {"only single plain tiles",
         {". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", "a b c . d e"},
         ""},
        {"a stone followed by a plain tile",
         {". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", ". . . . . .", "S+a . b . c"},
         "StoneItem"},
    };
    for (const FirstTipCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Record({});
        InstallBoard(c.Board);
        BuildScene();
        StartLevel();
        EXPECT_EQ(CurrentType(), c.Expected);
        EXPECT_EQ(Bubble() != nullptr, std::string(c.Expected) != "");
        RestartProgram();
    }
}

TEST_F(TutorialManagerTest, TheTileBlockTipLiftsItsBlockAndATapPutsItBackAndRecordsIt) {
    InstallBoard(TileBlockBoard);
    BuildScene();
    StartLevel();
    ASSERT_EQ(CurrentType(), "DefaultItem");
    Item* left = TileAt(2, 5);
    Item* right = TileAt(3, 5);
    Item* other = TileAt(0, 5);
    ASSERT_TRUE(left && right && other);
    EXPECT_EQ(left->Order(), ItemTutorialAttribute::TipOrder);
    EXPECT_EQ(right->Order(), ItemTutorialAttribute::TipOrder);
    EXPECT_NE(other->Order(), ItemTutorialAttribute::TipOrder) << "only the explained block is lifted";
    // The bubble's arrow points between the block's two tiles.
    const float middle = (left->GetTransform().Position().x + right->GetTransform().Position().x) * 0.5f;
    EXPECT_NEAR(Bubble()->Arrow()->GetTransform().Position().x, middle, 1e-3f);
    EXPECT_FALSE(Recorded("DefaultItem"));

    DismissBubble();
    EXPECT_EQ(Tips->Current(), nullptr);
    EXPECT_EQ(left->Order(), other->Order());
    EXPECT_TRUE(Recorded("DefaultItem"));
    EXPECT_EQ(Ended, std::vector<std::string>{"DefaultItem"});
}

} // namespace
