// Jail and vault tiles and their frozen kinds: the door (closed keeps the tile out of matches and
// hits, a found match opens it, a move into another cell closes it, a preview row keeps it), the
// waits asked for the doors, the ice, the preview look and what a dying tile leaves behind.
#include "engine/core/Format.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/DummyAudioService.h"
#include "framework/media/AudioType.h"
#include "game/board/container/ItemFactory.h"
#include "game/board/effects/BoardParticles.h"
#include "game/board/items/BoosterDamaging.h"
#include "game/board/items/IItemDownDuration.h"
#include "game/board/items/IItemMatchDuration.h"
#include "game/board/items/ItemLook.h"
#include "game/board/items/MatchedDamaging.h"
#include "game/board/items/NeighborDamaging.h"
#include "game/board/items/SlidingDamaging.h"
#include "game/board/items/TileEffects.h"
#include "game/board/kinds/BaseJailItem.h"
#include "game/board/kinds/BaseVaultItem.h"
#include "game/board/kinds/DefaultItem.h"
#include "game/board/kinds/JailFrozenItem.h"
#include "game/board/kinds/VaultFrozenItem.h"
#include "game/board/records/ILockable.h"
#include "game/board/records/SpriteItemData.h"
#include "tests/game/board/BoardFixture.h"
#include "tests/game/board/FakeGameMode.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace BoardTesting;

// Drives jail and vault tiles through a fake game mode and reads the outcome from health, door
// state, logged sounds, particle systems and sprite alpha. Make builds a tile from a record and
// binds it to _mode; FindMatch and Drop then raise the events the tile reacts to. The sound
// helpers build the exact line the dummy audio service logs, which the tests count in a captured
// log. A wait is cleared by reading it, so the order of the reads matters. Tests on EveryDoorKind
// run once for each entry of DoorKinds, the others on chosen kinds.
std::string Sfx(AudioType sound) {
    return Engine::Format(Vesk::DummyAudioService::PlaySfxLog, static_cast<int>(sound));
}
// The line for sounds played the other way. The door is logged in this form, while clicks,
// breaking ice and dying tiles are logged as Sfx.
std::string Plain(AudioType sound) {
    return Engine::Format(Vesk::DummyAudioService::PlayLog, static_cast<int>(sound));
}

struct DoorKind {
    const char* Name;
    ItemType Kind;
    // Hits an open tile takes before it dies: 1 for the plain kinds and 2 for the frozen ones,
    // whose first hit goes into the ice.
    int32_t Health;
    AudioType ClickSound;
    std::string_view DeathEffect;
};

// A frozen kind shares the click sound and the death effect of its plain kind and differs only in
// health.
const DoorKind DoorKinds[] = {
    {"Jail", ItemType::Jail, 1, AudioType::Jail, BoardParticles::JailDestruct},
    {"JailFrozen", ItemType::JailFrozen, 2, AudioType::Jail, BoardParticles::JailDestruct},
    {"Vault", ItemType::Vault, 1, AudioType::Vault, BoardParticles::VaultDestruct},
    {"VaultFrozen", ItemType::VaultFrozen, 2, AudioType::Vault, BoardParticles::VaultDestruct},
};

class DoorTileTest : public BoardFixture {
protected:
    void SetUp() override {
        // The override replaces the fixture's own setup, so that has to be called explicitly.
        BoardFixture::SetUp();
        _mode = Engine::GameObject::Create("GameMode")->AddComponent<FakeGameMode>();
    }

    // The tile as the factory makes it, bound to the game mode.
    DamageableItem* Make(ItemType kind, int32_t picture = 4, bool locked = true, bool enabled = true) {
        std::shared_ptr<ItemData> record = ItemData::Create(kind);
        // The cast is unchecked, so Make may be used only for kinds whose record is a
        // SpriteItemData.
        static_cast<SpriteItemData&>(*record).Asset = ItemAsset(picture);
        // A Default tile has no door, and the locked argument then has no effect.
        if (auto* door = dynamic_cast<ILockable*>(record.get())) door->SetLocked(locked);
        record->IsEnabled = enabled;
        auto* tile = dynamic_cast<DamageableItem*>(ItemFactory::Create(*record));
        // Without this the tile would hear neither FindMatch nor Drop.
        tile->Initialize(_mode);
        return tile;
    }
    static ILockable& Door(Item* tile) { return dynamic_cast<ILockable&>(*tile); }
    static ISpriteItem& Picture(Item* tile) { return dynamic_cast<ISpriteItem&>(*tile); }
    // Takes the wait out of the tile: a second call gives 0 until the tile asks for a wait again.
    static float MatchWait(Item* tile) { return dynamic_cast<IItemMatchDuration&>(*tile).Duration(); }
    static float DownWait(Item* tile) { return dynamic_cast<IItemDownDuration&>(*tile).Duration(); }

    // Finds effects by the name of their game object among the particle systems now in the world,
    // so it must be called before a finished effect could be gone.
    static size_t EffectCount(std::string_view name) {
        size_t count = 0;
        for (auto* system : Engine::World::FindObjectsOfType<Engine::ParticleSystem>())
            count += system->GetGameObject().Name() == name;
        return count;
    }

    FakeGameMode* _mode = nullptr;
};

class EveryDoorKind : public DoorTileTest, public ::testing::WithParamInterface<DoorKind> {};

TEST_P(EveryDoorKind, ClosedDoorRefusesEveryCause) {
    DamageableItem* tile = Make(GetParam().Kind);
    // All causes go to the same tile one after another, so a single one getting through would
    // lower the final health.
    for (const auto& cause : {MatchedDamaging::Make(), BoosterDamaging::Make(), SlidingDamaging::Make(),
                              NeighborDamaging::Make()})
        tile->TakeDamage(cause);
    EXPECT_EQ(tile->Health(), GetParam().Health);
}

TEST_P(EveryDoorKind, OpenDoorTakesEveryCauseButANeighboursRemoval) {
    struct Case {
        const char* Cause;
        // Keeps the function that makes the cause, so the cause is made only when its case runs.
        std::function<DamagingPtr()> Make;
        bool Taken;
    };
    const Case cases[] = {{"Matched", MatchedDamaging::Make, true},
                          {"Booster", BoosterDamaging::Make, true},
                          {"Sliding", SlidingDamaging::Make, true},
                          {"Neighbor", NeighborDamaging::Make, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Cause);
        // Each case gets a new tile, because a plain kind has already lost its only health after
        // one hit. For JailFrozen the expected health is 2 - 1 = 1 after a match and still 2 after
        // a neighbour's removal.
        DamageableItem* tile = Make(GetParam().Kind, 4, false);
        tile->TakeDamage(c.Make());
        EXPECT_EQ(tile->Health(), GetParam().Health - (c.Taken ? 1 : 0));
    }
}

TEST_P(EveryDoorKind, FoundMatchOpensTheDoorAndAsksForOneWait) {
    Testing::LogCapture log;
    DamageableItem* tile = Make(GetParam().Kind);
    EXPECT_LT(Picture(tile).MatchKey(), 0);
    _mode->FindMatch({});
    EXPECT_TRUE(Door(tile).Locked()); // an empty find opens nothing
    EXPECT_FLOAT_EQ(MatchWait(tile), 0);

    Item* other = Make(ItemType::Default);
    // The tile itself is not in the list: a match found anywhere on the board opens its door.
    _mode->FindMatch({other, other, other});
    EXPECT_FALSE(Door(tile).Locked());
    EXPECT_EQ(Picture(tile).MatchKey(), 4);
    EXPECT_EQ(log.Count(Plain(AudioType::DoorOpen)), 1u);
    EXPECT_FLOAT_EQ(MatchWait(tile), BaseJailItem::DoorDuration);
    // The first read took the wait, so nothing is left for a second one.
    EXPECT_FLOAT_EQ(MatchWait(tile), 0);

    Engine::Animator* door = tile->GetComponentInChildren<Engine::Animator>();
    ASSERT_NE(door, nullptr);
    EXPECT_TRUE(door->GetBool(std::string(TileEffects::IsOpen)));
    // No frame has run since the match, so the animator must have changed its state within the
    // event itself.
    EXPECT_EQ(door->CurrentState(), TileEffects::DoorOpen);

    _mode->FindMatch({other, other, other}); // open already: no second sound, the wait again
    EXPECT_EQ(log.Count(Plain(AudioType::DoorOpen)), 1u);
    EXPECT_FLOAT_EQ(MatchWait(tile), BaseJailItem::DoorDuration);
}

TEST_P(EveryDoorKind, DropIntoAnotherCellClosesAnOpenDoor) {
    Testing::LogCapture log;
    DamageableItem* tile = Make(GetParam().Kind, 4, false);
    // Drops whatever was logged while the tile was made, so the count below covers only the drops.
    log.Clear();
    _mode->Drop(false); // back into the starting cell
    EXPECT_FALSE(Door(tile).Locked());
    EXPECT_FLOAT_EQ(DownWait(tile), 0);

    _mode->Drop(true);
    EXPECT_TRUE(Door(tile).Locked());
    // Closing plays the same sound as opening.
    EXPECT_EQ(log.Count(Plain(AudioType::DoorOpen)), 1u);
    EXPECT_FLOAT_EQ(DownWait(tile), BaseJailItem::DoorDuration);
    EXPECT_FLOAT_EQ(DownWait(tile), 0);
    EXPECT_EQ(tile->GetComponentInChildren<Engine::Animator>()->CurrentState(), TileEffects::DoorClosed);

    _mode->Drop(true); // closed already: nothing to wait for
    EXPECT_FLOAT_EQ(DownWait(tile), 0);
    EXPECT_EQ(log.Count(Plain(AudioType::DoorOpen)), 1u);
}

TEST_P(EveryDoorKind, PreviewRowKeepsItsDoorThroughAMatch) {
    // The last argument makes the tile disabled, which is the state of a tile in the preview row.
    DamageableItem* tile = Make(GetParam().Kind, 4, true, false);
    Item* other = Make(ItemType::Default);
    _mode->FindMatch({other});
    EXPECT_TRUE(Door(tile).Locked());
    // The collider is switched off along with the tile, so the pointer cannot hit it.
    EXPECT_FALSE(tile->GetComponent<Engine::BoxCollider2D>()->Enabled());
    tile->SetIsEnabled(true);
    // Once the tile is enabled, a found match opens the same door that stayed shut before.
    _mode->FindMatch({other});
    EXPECT_FALSE(Door(tile).Locked());
}

TEST_P(EveryDoorKind, OpenTileDiesAfterItsLayersWithItsOwnEffectAndSound) {
    Testing::LogCapture log;
    DamageableItem* tile = Make(GetParam().Kind, 4, false);
    // Takes off every layer but the last. For health 1 the loop does not run; for health 2 it hits
    // once and breaks the ice. Either way one health is left and no death sound has been played.
    for (int32_t hit = 1; hit < GetParam().Health; ++hit)
        tile->TakeDamage(MatchedDamaging::Make());
    EXPECT_EQ(tile->Health(), 1);
    EXPECT_EQ(log.Count(Sfx(AudioType::JailDestruct)), 0u);

    tile->TakeDamage(MatchedDamaging::Make());
    EXPECT_EQ(tile->Health(), 0);
    EXPECT_EQ(EffectCount(GetParam().DeathEffect), 1u);
    EXPECT_EQ(log.Count(Sfx(AudioType::JailDestruct)), 1u); // vaults too
    // The tile has no health left but stays alive until the next frame, so the Ref can still be
    // made from it here.
    Engine::Ref<DamageableItem> gone(tile);
    RunFrames(1);
    EXPECT_EQ(gone.Get(), nullptr);
}

TEST_P(EveryDoorKind, ClickPlaysTheKindsSound) {
    Testing::LogCapture log;
    DamageableItem* tile = Make(GetParam().Kind);
    // Naming OnClick through a derived class is what the language asks for to reach a protected
    // member. The resulting pointer belongs to Item, so it can be called on any tile, without
    // pointer input or a collider.
    struct Clicker : Item {
        static void Click(Item& item) { (item.*(&Clicker::OnClick))(); }
    };
    int clicks = 0;
    tile->Click.Add([&](Item*) { ++clicks; });
    Clicker::Click(*tile);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log.Count(Sfx(GetParam().ClickSound)), 1u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryDoorKind, ::testing::ValuesIn(DoorKinds),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(DoorTileTest, ClosedJailOfTheMatchesPictureStaysOutOfItAndOpenOneJoins) {
    Item* plain = Make(ItemType::Default, 4);
    DamageableItem* jail = Make(ItemType::Jail, 4);
    // Both tiles show picture 4, so only the closed door keeps them apart, and it does so from
    // both sides.
    EXPECT_FALSE(Picture(plain).IsSame(jail));
    EXPECT_FALSE(Picture(jail).IsSame(plain));
    // The closed jail still equals itself although each read of its key gives a new value, so
    // sameness here cannot come from comparing two keys.
    EXPECT_TRUE(Picture(jail).IsSame(jail));
    EXPECT_NE(Picture(jail).MatchKey(), Picture(jail).MatchKey()); // a new key at every read

    _mode->FindMatch({plain});
    EXPECT_TRUE(Picture(plain).IsSame(jail));
    EXPECT_TRUE(Picture(jail).IsSame(plain));
    jail->TakeDamage(MatchedDamaging::Make());
    EXPECT_EQ(jail->Health(), 0);
}

TEST_F(DoorTileTest, FrozenKindsBreakTheirIceOnTheFirstHitThroughTheOpenDoor) {
    Testing::LogCapture log;
    // The doors start open, because a closed one would refuse the booster and leave the ice whole.
    auto* jail = dynamic_cast<JailFrozenItem*>(Make(ItemType::JailFrozen, 4, false));
    auto* vault = dynamic_cast<VaultFrozenItem*>(Make(ItemType::VaultFrozen, 4, false));
    EXPECT_TRUE(jail->IsIced());
    EXPECT_TRUE(vault->IsIced());
    jail->TakeDamage(BoosterDamaging::Make());
    vault->TakeDamage(BoosterDamaging::Make());
    EXPECT_FALSE(jail->IsIced());
    EXPECT_FALSE(vault->IsIced());
    // One effect for each of the two tiles, and the same holds for the sound below.
    EXPECT_EQ(EffectCount(BoardParticles::FreezeDestruct), 2u);
    EXPECT_EQ(log.Count(Sfx(AudioType::Ice)), 2u);
    // Any turning of the tile started by the hit must be over by now and have left it upright.
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(jail->GetTransform().LocalRotationZ(), 0);
    EXPECT_FLOAT_EQ(vault->GetTransform().LocalRotationZ(), 0);
}

TEST_F(DoorTileTest, VaultInAPreviewRowShowsOnlyItsDisabledLook) {
    DamageableItem* vault = Make(ItemType::Vault, 4, true, false);
    const Engine::GameObject& root = vault->GetGameObject();
    auto alpha = [&](std::string_view part) { return ItemLook::FindSprite(root, part)->GetColor().a; };
    // A disabled vault hides all its normal parts and shows one replacement sprite at alpha 0.3.
    // Enabling it swaps them back, so the two looks are never mixed.
    EXPECT_FLOAT_EQ(alpha("Picture"), 0);
    EXPECT_FLOAT_EQ(alpha("Door"), 0);
    EXPECT_FLOAT_EQ(alpha("Frame"), 0);
    EXPECT_FLOAT_EQ(alpha("Background"), 0);
    EXPECT_FLOAT_EQ(alpha("Disabled"), 0.3f);
    vault->SetIsEnabled(true);
    EXPECT_FLOAT_EQ(alpha("Picture"), 1);
    EXPECT_FLOAT_EQ(alpha("Door"), 1);
    EXPECT_FLOAT_EQ(alpha("Disabled"), 0);
}

TEST_F(DoorTileTest, JailInAPreviewRowIsDimmedWithItsBackgroundHidden) {
    DamageableItem* jail = Make(ItemType::JailFrozen, 4, true, false);
    const Engine::GameObject& root = jail->GetGameObject();
    auto alpha = [&](std::string_view part) { return ItemLook::FindSprite(root, part)->GetColor().a; };
    // Unlike the vault, the jail keeps its own parts and fades them to 0.3, ice included. Only the
    // background disappears entirely.
    EXPECT_FLOAT_EQ(alpha("Picture"), 0.3f);
    EXPECT_FLOAT_EQ(alpha("Door"), 0.3f);
    EXPECT_FLOAT_EQ(alpha("Frame"), 0.3f);
    EXPECT_FLOAT_EQ(alpha("Background"), 0);
    EXPECT_FLOAT_EQ(alpha("Freeze"), 0.3f);
}

TEST_F(DoorTileTest, DrawingOrderPutsTheIceBetweenPictureAndDoor) {
    DamageableItem* jail = Make(ItemType::JailFrozen);
    jail->SetOrder(12);
    const Engine::GameObject& root = jail->GetGameObject();
    // Each part has a sorting group of its own, so its place is read from the part and not from
    // the root.
    auto order = [&](std::string_view part) {
        return ItemLook::FindChild(root, part)->GetComponent<Engine::SortingGroup>()->SortingOrder();
    };
    // The parts are stacked upwards from the order given to the tile: 12 for the block, then 13,
    // 14 and 15. One frozen jail therefore takes up four orders, and tiles drawn over each other
    // need at least that much between them.
    EXPECT_EQ(order("Block"), 12);
    EXPECT_EQ(order("Picture"), 13);
    EXPECT_EQ(order("Freeze"), 14);
    EXPECT_EQ(order("Door"), 15);
}

} // namespace
