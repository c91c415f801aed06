// Stone and wood: which layers wood shows at each health, the crack at each lost layer, the
// stone's death, and that removing one cell of such a block leaves the others.
#include "engine/core/Ref.h"
#include "game/board/items/BoosterDamaging.h"
#include "game/board/items/ItemLook.h"
#include "game/board/items/NeighborDamaging.h"
#include "game/board/kinds/StoneItem.h"
#include "game/board/kinds/WoodenItem.h"
#include "tests/game/board/BlockBoardFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace BoardTesting;

class StoneAndWoodTest : public BlockBoardFixture {
protected:
    // "RL": which extra layers of the wood show (R right, L left, . hidden).
    static std::string Layers(const Item& wood) {
        // A layer that does not exist reads as hidden, so wood without extra layers gives ".." as
        // well.
        auto shown = [&](const char* name) {
            Engine::SpriteRenderer* layer = ItemLook::FindSprite(wood.GetGameObject(), name);
            return layer && layer->Enabled();
        };
        return std::string(shown("RightBarrier") ? "R" : ".") + (shown("LeftBarrier") ? "L" : ".");
    }
};

TEST_F(StoneAndWoodTest, ThreeLayerWoodLosesOneLayerPerNeighbourRemovalAndGoesAtTheThird) {
    Creator* creator = Build({"XX"}, {{BlockType::WoodenSinglex3, 0, 0}});
    // The Ref is needed for the last check: the third hit destroys the wood, and a raw pointer
    // would then dangle.
    Engine::Ref<WoodenItem> wood(At<WoodenItem>(*creator, 0, 0));
    struct Step {
        const char* Layers;
        size_t Cracks; // "Wooden" sounds so far
        int Effects;   // "WoodDestruct" effects so far
    };
    // The counts are running totals, since the log and the effects are not cleared between hits:
    // the right layer goes first, then the left.
    const Step steps[] = {{".L", 1, 1}, {"..", 2, 2}};
    EXPECT_EQ(Layers(*wood), "RL");
    Testing::LogCapture log;
    for (const Step& step : steps) {
        wood->TakeDamage(NeighborDamaging::Make());
        EXPECT_EQ(Layers(*wood), step.Layers);
        EXPECT_EQ(log.Count("DummyAudioService PlaySfx index = 15."), step.Cracks);
        EXPECT_EQ(Effects()["WoodDestruct"], step.Effects);
    }
    wood->TakeDamage(NeighborDamaging::Make());
    // The third crack is heard at the hit itself; the wood is checked for being gone two frames
    // later.
    EXPECT_EQ(log.Count("DummyAudioService PlaySfx index = 15."), 3u);
    RunFrames(2);
    EXPECT_EQ(wood.Get(), nullptr);
}

TEST_F(StoneAndWoodTest, WoodLayersFollowHealth) {
    Creator* creator = Build({"X"}, {{BlockType::WoodenSingle, 0, 0}});
    auto* wood = At<WoodenItem>(*creator, 0, 0);
    // Health counts the core as well: 3 is the core with both extra layers, 1 the core alone. A
    // health of 4 matches neither layer and shows none.
    const std::pair<int32_t, const char*> table[] = {{3, "RL"}, {2, ".L"}, {1, ".."}, {4, ".."}};
    for (const auto& [health, layers] : table) {
        // The layers are read straight after the call with no frame in between, so SetHealth must
        // update the look itself.
        wood->SetHealth(health);
        EXPECT_EQ(Layers(*wood), layers) << health;
    }
}

TEST_F(StoneAndWoodTest, ARocketRemovesOneStoneAndTheRestOfTheBlockStays) {
    Creator* creator = Build({"XXX"}, {{BlockType::StoneTriple, 0, 0}});
    Engine::Ref<StoneItem> middle(At<StoneItem>(*creator, 1, 0));
    Engine::Ref<Item> left(At(*creator, 0, 0)), right(At(*creator, 2, 0));
    // A removal next to the stone does nothing to it: its health stays 1, and only the booster
    // below breaks it.
    middle->TakeDamage(NeighborDamaging::Make());
    EXPECT_EQ(middle->Health(), 1);
    Testing::LogCapture log;
    middle->TakeDamage(BoosterDamaging::Make());
    // The log starts after the neighbour's hit, so this counts the booster's sound alone.
    EXPECT_EQ(log.Count("DummyAudioService PlaySfx index = 21."), 1u);
    EXPECT_EQ(Effects()["StoneDestruct"], 1);
    RunFrames(2);
    EXPECT_EQ(middle.Get(), nullptr);
    ASSERT_NE(left.Get(), nullptr);
    ASSERT_NE(right.Get(), nullptr);
    // The middle stone linked its neighbours; when it goes, the links that pointed to it must be
    // cleared on both sides, or the remaining stones would hold on to a destroyed item.
    EXPECT_EQ(dynamic_cast<AnchoredItem*>(left.Get())->Right(), nullptr);
    EXPECT_EQ(dynamic_cast<AnchoredItem*>(right.Get())->Left(), nullptr);
}

TEST_F(StoneAndWoodTest, ClicksPlayEachKindsSound) {
    Creator* creator = Build({"XX"}, {{BlockType::StoneSingle, 0, 0}, {BlockType::WoodenSingle, 1, 0}});
    Testing::LogCapture log;
    Click(At(*creator, 0, 0)->GetGameObject());
    Click(At(*creator, 1, 0)->GetGameObject());
    // Each sound is counted once after both clicks, so a kind that played the other's sound would
    // leave one count at 0.
    EXPECT_EQ(log.Count("DummyAudioService PlaySfx index = 20."), 1u);
    EXPECT_EQ(log.Count("DummyAudioService PlaySfx index = 18."), 1u);
}

} // namespace
