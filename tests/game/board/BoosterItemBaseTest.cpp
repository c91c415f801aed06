// What every special item shares: it goes off once, whatever sets it off; a neighbour's removal
// never does; it stays on the board until its effect completes; a preview row shows it faded and
// out of reach of the pointer; a click sets it off only while the game mode takes input.
#include "engine/input/BoxCollider2D.h"
#include "game/board/boosteritems/DynamiteItem.h"
#include "game/board/boosteritems/HorizontalRocketItem.h"
#include "game/board/items/ItemLook.h"
#include "game/board/boosteritems/RainbowItem.h"
#include "game/board/boosteritems/VerticalRocketItem.h"
#include "tests/game/board/BoosterItemFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace BoardTesting;

// One special kind under test. ClickSetsOff is what a click must do while the game mode takes
// input; the other expectations hold for all kinds alike.
struct KindCase {
    ItemType Type;
    const char* Name;
    bool ClickSetsOff;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter, so a
// failure shows the kind's name rather than the raw bytes of the struct.
void PrintTo(const KindCase& c, std::ostream* out) {
    *out << c.Name;
}

// Rainbow is the one kind a click leaves unexecuted, although its Click event is still raised.
const KindCase Kinds[] = {
    {ItemType::HorizontalRocket, "HorizontalRocket", true},
    {ItemType::VerticalRocket, "VerticalRocket", true},
    {ItemType::Dynamite, "Dynamite", true},
    {ItemType::Rainbow, "Rainbow", false},
};

class SpecialItemBaseTest : public SpecialItemFixture, public testing::WithParamInterface<KindCase> {
protected:
    // The default cell is the centre of the 3x3 boards used here. Place casts dynamically, so the
    // result is null when the record kind does not make a BoosterItem.
    BoosterItem* PlaceKind(Creator* creator, Coord cell = Coord(1, 1)) {
        return Place<BoosterItem>(creator, GetParam().Type, cell);
    }
};

TEST_P(SpecialItemBaseTest, GoesOffOnceAndStaysUntilItsEffectCompletes) {
    Creator* creator = MakeBoard({"XXX", "XXX", "XXX"});
    BoosterItem* item = PlaceKind(creator);
    ASSERT_NE(item, nullptr);
    Follow(item);
    // The item is destroyed during this test, so its later state is read through the Ref, which
    // turns null, and not through the raw pointer.
    const Engine::Ref<BoosterItem> ref(item);
    EXPECT_TRUE(item->Execute());
    EXPECT_FALSE(item->Execute());
    // Destruct is a second way to set the item off. After Execute it must raise no further event,
    // which is why exactly one is expected below.
    item->Destruct();
    EXPECT_TRUE(item->IsExecuted());
    ASSERT_EQ(Events.size(), 1u);
    // rfind with position 0 is a starts-with test. The duration that follows the word is left out
    // of the comparison.
    EXPECT_EQ(Events[0].rfind("Executed ", 0), 0u);
    RunFrames(1);
    EXPECT_NE(ref.Get(), nullptr) << "destroyed before its effect completed";
    // Long enough for each of the four kinds to finish its effect.
    RunSeconds(2.5f);
    EXPECT_EQ(ref.Get(), nullptr);
    ASSERT_EQ(Events.size(), 2u);
    EXPECT_EQ(Events[1].rfind("Completed ", 0), 0u);
}

TEST_P(SpecialItemBaseTest, GoingOffTakesThePointerAway) {
    Creator* creator = MakeBoard({"XXX", "XXX", "XXX"});
    BoosterItem* item = PlaceKind(creator);
    auto* collider = item->GetGameObject().GetComponent<Engine::BoxCollider2D>();
    ASSERT_NE(collider, nullptr);
    // The collider must be gone, not just disabled, so it is watched through a Ref and checked
    // after a frame has run.
    const Engine::Ref<Engine::BoxCollider2D> ref(collider);
    item->Execute();
    RunFrames(1);
    EXPECT_EQ(ref.Get(), nullptr);
}

// Make is a plain function pointer, which the captureless lambdas below convert to; each call
// builds a new damaging object.
struct CauseCase {
    const char* Name;
    DamagingPtr (*Make)();
    bool SetsOff;
};

const CauseCase Causes[] = {
    {"Neighbor", [] { return DamagingPtr(std::make_shared<NeighborDamaging>()); }, false},
    {"Matched", [] { return DamagingPtr(std::make_shared<MatchedDamaging>()); }, true},
    {"Sliding", [] { return DamagingPtr(std::make_shared<SlidingDamaging>()); }, true},
    {"Booster", [] { return BoosterDamaging::Make(); }, true},
};

TEST_P(SpecialItemBaseTest, EveryCauseButANeighboursRemovalSetsItOff) {
    Creator* creator = MakeBoard({"XXX", "XXX", "XXX"});
    for (const CauseCase& cause : Causes) {
        SCOPED_TRACE(cause.Name);
        // An item goes off only once, so each cause needs a new one, and the cell must be emptied
        // before it is placed there.
        creator->Clear();
        BoosterItem* item = PlaceKind(creator);
        int changes = 0;
        item->HealthChanged().Add([&](Item*, const DamagingPtr&) { ++changes; });
        item->TakeDamage(cause.Make());
        EXPECT_EQ(item->IsExecuted(), cause.SetsOff);
        // The item starts with a health of 1, so a cause that sets it off takes it to 0 and raises
        // HealthChanged once, while a neighbour's removal leaves both untouched.
        EXPECT_EQ(item->Health(), cause.SetsOff ? 0 : 1);
        EXPECT_EQ(changes, cause.SetsOff ? 1 : 0);
    }
}

TEST_P(SpecialItemBaseTest, APreviewRowShowsItFadedAndOutOfThePointersReach) {
    Creator* creator = MakeBoard({"XXX", "XXX", "XXX"});
    BoosterItem* item = PlaceKind(creator);
    Engine::SpriteRenderer* sprite = ItemLook::FindSprite(item->GetGameObject(), "Sprite");
    ASSERT_NE(sprite, nullptr);
    auto* collider = item->GetGameObject().GetComponent<Engine::BoxCollider2D>();
    item->SetIsEnabled(false);
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 0.2f);
    // Red staying at 1 shows that only the alpha changes, so the item fades without being
    // darkened.
    EXPECT_FLOAT_EQ(sprite->GetColor().r, 1);
    EXPECT_FALSE(collider->Enabled());
    item->SetIsEnabled(true);
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 1);
    EXPECT_TRUE(collider->Enabled());
}

TEST_P(SpecialItemBaseTest, AClickSetsItOffOnlyWhileTheBoardTakesInput) {
    Creator* creator = MakeBoard({"XXX", "XXX", "XXX"});
    BoosterItem* item = PlaceKind(creator);
    RunSeconds(0.3f); // past the pop-in
    int clicks = 0;
    item->Click.Add([&](Item*) { ++clicks; });
    GameMode->IsInteractable = false;
    Click(item->GetGameObject());
    // The click event is raised even while input is off; the game mode holds back only the
    // execution. The count therefore reaches 2 after the second click.
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(item->IsExecuted());
    GameMode->IsInteractable = true;
    Click(item->GetGameObject());
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(item->IsExecuted(), GetParam().ClickSetsOff);
}

TEST_P(SpecialItemBaseTest, AClickOnAnUnboundItemSetsNothingOff) {
    Creator* creator = MakeBoard({"XXX", "XXX", "XXX"});
    BoosterItem* item = PlaceKind(creator);
    // Undoes the binding to the game mode that Place made, leaving the item with nothing to ask
    // whether input is taken.
    item->Initialize(nullptr);
    RunSeconds(0.3f);
    int clicks = 0;
    item->Click.Add([&](Item*) { ++clicks; });
    Click(item->GetGameObject());
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(item->IsExecuted());
}

INSTANTIATE_TEST_SUITE_P(SpecialKinds, SpecialItemBaseTest, testing::ValuesIn(Kinds),
                         [](const testing::TestParamInfo<KindCase>& info) {
                             return std::string(info.param.Name);
                         });

} // namespace
