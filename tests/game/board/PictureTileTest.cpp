// Plain and frozen picture tiles: which hits they take, the ice's two layers, their block edges,
// dimming in a preview row, growing in and shrinking away, and what a dying tile leaves behind.
#include "engine/core/Format.h"
#include "engine/core/World.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/DummyAudioService.h"
#include "framework/media/AudioType.h"
#include "game/board/container/ItemFactory.h"
#include "game/board/effects/BoardParticles.h"
#include "game/board/items/BoosterDamaging.h"
#include "game/board/items/ItemLook.h"
#include "game/board/items/MatchedDamaging.h"
#include "game/board/items/NeighborDamaging.h"
#include "game/board/items/SlidingDamaging.h"
#include "game/board/items/TileEffects.h"
#include "game/board/kinds/DefaultItem.h"
#include "game/board/kinds/FrozenItem.h"
#include "game/board/records/SpriteItemData.h"
#include "tests/game/board/BoardFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace BoardTesting;
using Engine::Vector3;

// Builds the log line from the audio service's own format and the sound's number, so a count of
// these lines in a LogCapture tells how often the sound was played. The capture has to exist
// before the action under test.
std::string Sfx(AudioType sound) {
    return Engine::Format(Vesk::DummyAudioService::PlaySfxLog, static_cast<int>(sound));
}

class PictureTileTest : public BoardFixture {
protected:
    // Makes a tile the way the board does, from a record passed through the factory. The kind must
    // be one whose record is a SpriteItemData, as Default and Frozen are, because the static_cast
    // doesn't check it. The closing dynamic_cast gives null if the factory returns an item of
    // another family.
    BaseDefaultItem* Make(ItemType kind, int32_t picture = 2) {
        std::shared_ptr<ItemData> record = ItemData::Create(kind);
        static_cast<SpriteItemData&>(*record).Asset = ItemAsset(picture);
        return dynamic_cast<BaseDefaultItem*>(ItemFactory::Create(*record));
    }

    // Effects carry their template's name on their game object, so the name is enough to find
    // them. The result is empty when there are none, and an effect counts for as long as its
    // object is in the world.
    static std::vector<Engine::ParticleSystem*> Effects(std::string_view name) {
        std::vector<Engine::ParticleSystem*> found;
        for (auto* system : Engine::World::FindObjectsOfType<Engine::ParticleSystem>())
            if (system->GetGameObject().Name() == name) found.push_back(system);
        return found;
    }
};

// One row of the cause table: a kind, a hit and the health left after it. Cause is a factory, not
// a ready hit, so the damage object is made while the test runs and not when the table is
// registered.
struct CauseCase {
    const char* Name;
    ItemType Kind;
    std::function<DamagingPtr()> Cause;
    int32_t HealthAfter;
};

class PictureTileCauses : public PictureTileTest, public ::testing::WithParamInterface<CauseCase> {};

TEST_P(PictureTileCauses, OneHitLowersHealthUnlessItCameFromANeighbour) {
    const CauseCase& c = GetParam();
    BaseDefaultItem* tile = Make(c.Kind);
    int changes = 0;
    tile->HealthChanged().Add([&](Item*, const DamagingPtr&) { ++changes; });
    const int32_t before = tile->Health();
    tile->TakeDamage(c.Cause());
    EXPECT_EQ(tile->Health(), c.HealthAfter);
    // HealthChanged must be raised once for a hit that counts and not at all for one that is
    // ignored. A frozen tile goes from 2 to 1 on a match, so one change is expected; a neighbour's
    // hit leaves it at 2, so none is.
    EXPECT_EQ(changes, c.HealthAfter == before ? 0 : 1);
}

// The last argument names each case after its row. GoogleTest needs these names to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    ByKindAndCause, PictureTileCauses,
    ::testing::Values(CauseCase{"DefaultMatched", ItemType::Default, MatchedDamaging::Make, 0},
                      CauseCase{"DefaultBooster", ItemType::Default, BoosterDamaging::Make, 0},
                      CauseCase{"DefaultSliding", ItemType::Default, SlidingDamaging::Make, 0},
                      CauseCase{"DefaultNeighbor", ItemType::Default, NeighborDamaging::Make, 1},
                      CauseCase{"FrozenMatched", ItemType::Frozen, MatchedDamaging::Make, 1},
                      CauseCase{"FrozenBooster", ItemType::Frozen, BoosterDamaging::Make, 1},
                      CauseCase{"FrozenSliding", ItemType::Frozen, SlidingDamaging::Make, 1},
                      CauseCase{"FrozenNeighbor", ItemType::Frozen, NeighborDamaging::Make, 2}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PictureTileTest, FrozenTileLosesItsIceThenDiesOnTheSecondHit) {
    Testing::LogCapture log;
    auto* frozen = dynamic_cast<FrozenItem*>(Make(ItemType::Frozen));
    EXPECT_TRUE(frozen->IsIced());

    frozen->TakeDamage(MatchedDamaging::Make());
    EXPECT_EQ(frozen->Health(), 1);
    EXPECT_FALSE(frozen->IsIced());
    EXPECT_EQ(Effects(BoardParticles::FreezeDestruct).size(), 1u);
    EXPECT_EQ(log.Count(Sfx(AudioType::Ice)), 1u);
    EXPECT_EQ(log.Count(Sfx(AudioType::DefaultDestruct)), 0u);
    // Three frames put the check inside the shake, where only a turn other than zero is asked for.
    // By the end of the longer wait the tile must be back at exactly zero and still alive, with
    // one layer left.
    RunFrames(3);
    EXPECT_NE(frozen->GetTransform().LocalRotationZ(), 0.f); // the crack shake
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(frozen->GetTransform().LocalRotationZ(), 0); // straight again
    EXPECT_FALSE(frozen->IsDestroyed());

    frozen->TakeDamage(MatchedDamaging::Make());
    EXPECT_EQ(frozen->Health(), 0);
    EXPECT_EQ(log.Count(Sfx(AudioType::DefaultDestruct)), 1u);
    EXPECT_EQ(log.Count(Sfx(AudioType::Ice)), 1u); // no second crack on the way out
    // Removal is checked after a frame, while health and sounds are read before it. The frozen
    // pointer must not be used past this point.
    RunFrames(1);
    EXPECT_EQ(Engine::World::FindObjectsOfType<FrozenItem>().size(), 0u);
}

TEST_F(PictureTileTest, ARecordAtOneLayerMakesAnUnfrozenFrozenTile) {
    std::shared_ptr<ItemData> record = ItemData::Create(ItemType::Frozen);
    // The health is set on the record before the factory builds the tile, so the tile starts
    // without ice. Raising the health to 2 later brings the ice back: it follows the current
    // health, not how the tile was made.
    record->Health = 1;
    auto* frozen = dynamic_cast<FrozenItem*>(ItemFactory::Create(*record));
    EXPECT_FALSE(frozen->IsIced());
    frozen->SetHealth(2);
    EXPECT_TRUE(frozen->IsIced());
}

TEST_F(PictureTileTest, FrozenAndPlainTilesOfOnePictureMatchEachOtherBeforeAndAfterTheIce) {
    BaseDefaultItem* plain = Make(ItemType::Default, 5);
    auto* frozen = dynamic_cast<FrozenItem*>(Make(ItemType::Frozen, 5));
    // Asked from both sides, since the two tiles are different classes and each answers for
    // itself. The shared key is the picture's index, 5, which losing the ice must not change.
    EXPECT_TRUE(plain->IsSame(frozen));
    EXPECT_TRUE(frozen->IsSame(plain));
    frozen->TakeDamage(MatchedDamaging::Make());
    EXPECT_TRUE(frozen->IsSame(plain));
    EXPECT_EQ(frozen->MatchKey(), 5);
}

TEST_F(PictureTileTest, DyingTileLeavesItsEffectInTheFrameColourAndGoes) {
    Testing::LogCapture log;
    BaseDefaultItem* tile = Make(ItemType::Default);
    tile->GetTransform().SetPosition(Vector3(1.5f, -2, 0));
    const Engine::Color frame(0.2f, 0.6f, 0.9f, 1);
    // The effect takes its tint from the frame's material. A colour set only here, before the hit,
    // shows that the tint was read from this tile and is not a default.
    ItemLook::FindSprite(tile->GetGameObject(), "Frame")
        ->SetSharedMaterial(Engine::Material::Create("Row", frame));
    int destructed = 0;
    tile->Destructed.Add([&](Engine::Component*) { ++destructed; });

    tile->TakeDamage(MatchedDamaging::Make());
    auto* collider = tile->GetComponent<Engine::BoxCollider2D>();
    // The tile may either drop its collider or switch it off; both stop presses while its object
    // waits for removal.
    EXPECT_TRUE(collider == nullptr || !collider->Enabled()); // no more presses
    const auto effects = Effects(BoardParticles::Destruct);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->GetTransform().Position(), Vector3(1.5f, -2, 0));
    EXPECT_EQ(effects[0]->StartColor(), frame);
    EXPECT_EQ(log.Count(Sfx(AudioType::DefaultDestruct)), 1u);
    EXPECT_EQ(destructed, 1);

    tile->Destruct(); // a second call in the same frame adds nothing
    EXPECT_EQ(Effects(BoardParticles::Destruct).size(), 1u);
    EXPECT_EQ(destructed, 1);
    RunFrames(1);
    EXPECT_EQ(Engine::World::FindObjectsOfType<DefaultItem>().size(), 0u);
}

TEST_F(PictureTileTest, BlockEdgesFollowTheLinksAndTheIceFollowsTheFrame) {
    auto* left = dynamic_cast<FrozenItem*>(Make(ItemType::Frozen));
    auto* middle = dynamic_cast<FrozenItem*>(Make(ItemType::Frozen));
    auto* right = dynamic_cast<FrozenItem*>(Make(ItemType::Frozen));
    // Both ends of each link are set by hand. The linked sides then choose the sprite: a tile with
    // only a right neighbour shows the left edge, with both the middle, with only a left one the
    // right edge, and with none the single block.
    left->SetRight(middle), middle->SetLeft(left);
    middle->SetRight(right), right->SetLeft(middle);
    // Returns "(none)" for a renderer without a sprite, so a missing picture fails as a text
    // mismatch. The named part itself must exist, as the result of FindSprite is used directly.
    auto sprite = [](Item* tile, std::string_view part) {
        const auto& s = ItemLook::FindSprite(tile->GetGameObject(), part)->GetSprite();
        return s ? s->Name() : std::string("(none)");
    };
    EXPECT_EQ(sprite(left, "Frame"), "LeftBlock");
    EXPECT_EQ(sprite(middle, "Frame"), "MiddleBlock");
    EXPECT_EQ(sprite(middle, "Background"), "MiddleBlockBackground");
    EXPECT_EQ(sprite(middle, "Shiny"), "MiddleBlockShiny");
    EXPECT_EQ(sprite(middle, "Freeze"), "MiddleFreeze");
    EXPECT_EQ(sprite(right, "Frame"), "RightBlock");

    // No link is cleared by the test, so the neighbour has to react to the destruction itself, and
    // at once, since no frame runs in between. The middle tile keeps its right neighbour and
    // becomes a left edge; when that one goes too, it becomes a single block.
    Engine::DestroyImmediate(&left->GetGameObject());
    EXPECT_EQ(sprite(middle, "Frame"), "LeftBlock");
    EXPECT_EQ(sprite(middle, "Freeze"), "LeftFreeze");
    Engine::DestroyImmediate(&right->GetGameObject());
    EXPECT_EQ(sprite(middle, "Frame"), "SingleBlock");
    EXPECT_EQ(sprite(middle, "Freeze"), "SingleFreeze");
}

TEST_F(PictureTileTest, PreviewRowTileIsDimmedAndTakesNoPress) {
    auto* frozen = dynamic_cast<FrozenItem*>(Make(ItemType::Frozen));
    frozen->SetIsEnabled(false);
    const Engine::GameObject& root = frozen->GetGameObject();
    EXPECT_FALSE(frozen->GetComponent<Engine::BoxCollider2D>()->Enabled());
    // The parts fade by different amounts: 0.1 for the background, 0.5 for the ice and 0.3 for the
    // rest. Enabling the tile again must bring the alpha back to 1 and not scale the faded value.
    EXPECT_FLOAT_EQ(ItemLook::FindSprite(root, "Picture")->GetColor().a, 0.3f);
    EXPECT_FLOAT_EQ(ItemLook::FindSprite(root, "Frame")->GetColor().a, 0.3f);
    EXPECT_FLOAT_EQ(ItemLook::FindSprite(root, "Background")->GetColor().a, 0.1f);
    EXPECT_FLOAT_EQ(ItemLook::FindSprite(root, "Shiny")->GetColor().a, 0.3f);
    EXPECT_FLOAT_EQ(ItemLook::FindSprite(root, "Freeze")->GetColor().a, 0.5f);

    frozen->SetIsEnabled(true);
    EXPECT_TRUE(frozen->GetComponent<Engine::BoxCollider2D>()->Enabled());
    EXPECT_FLOAT_EQ(ItemLook::FindSprite(root, "Picture")->GetColor().a, 1);
    EXPECT_FLOAT_EQ(ItemLook::FindSprite(root, "Background")->GetColor().a, 1);
    EXPECT_FLOAT_EQ(ItemLook::FindSprite(root, "Freeze")->GetColor().a, 1);
}

TEST_F(PictureTileTest, DrawingOrderStacksFramePictureAndIce) {
    auto* frozen = dynamic_cast<FrozenItem*>(Make(ItemType::Frozen));
    frozen->SetOrder(17);
    const Engine::GameObject& root = frozen->GetGameObject();
    auto order = [&](std::string_view part) {
        return ItemLook::FindChild(root, part)->GetComponent<Engine::SortingGroup>()->SortingOrder();
    };
    // The parts take consecutive orders from the tile's own: 17 for the block, 18 for the picture
    // and 19 for the ice, so the ice is drawn over the picture and the picture over the frame.
    EXPECT_EQ(order("Block"), 17);
    EXPECT_EQ(order("Picture"), 18);
    EXPECT_EQ(order("Freeze"), 19);
}

TEST_F(PictureTileTest, ShownRowGrowsInTogetherAndHiddenRowShrinksAwayStaggered) {
    std::vector<BaseDefaultItem*> row;
    for (int i = 0; i < 6; ++i)
        row.push_back(Make(ItemType::Default, i));
    // A new tile has zero scale until Show is called, so one that is never shown stays invisible.
    EXPECT_EQ(row[0]->GetTransform().LocalScale(), Vector3::Zero());
    for (auto* tile : row)
        tile->Show();
    // One wait of 0.21 s has to be enough for all six tiles, which leaves no room for a growing
    // delay along the row. Hiding is staggered, so its wait of 0.41 s must also cover the tile
    // that starts last.
    RunSeconds(0.21f);
    for (auto* tile : row)
        EXPECT_NEAR(tile->GetTransform().LocalScale().x, 1, 1e-4);

    for (auto* tile : row)
        tile->Hide();
    RunSeconds(0.41f);
    for (auto* tile : row)
        EXPECT_NEAR(tile->GetTransform().LocalScale().x, 0, 1e-4);
}

TEST_F(PictureTileTest, ClickPlaysTheTapSound) {
    Testing::LogCapture log;
    BaseDefaultItem* tile = Make(ItemType::Default);
    // OnClick can't be called from outside, but a class derived from Item may name it through
    // itself. The member pointer belongs to the base class that declares it, so it works on any
    // Item; no Clicker is ever made.
    struct Clicker : Item {
        static void Click(Item& item) { (item.*(&Clicker::OnClick))(); }
    };
    int clicks = 0;
    tile->Click.Add([&](Item*) { ++clicks; });
    Clicker::Click(*tile);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log.Count(Sfx(AudioType::Blop)), 1u);
}

} // namespace
