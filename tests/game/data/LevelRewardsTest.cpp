/*
 * Tests end-of-level rewards from the factory that turns a LevelRewardType into a reward object,
 * through Receive(), to the saved state it changes. The rest covers the two data tables, one
 * choosing which kinds a level pays and one giving a kind its icon, and the messages around
 * rewarded videos. Much of the state sits behind static calls such as PlayerData,
 * ChooseImageManager and the Instance() tables. A test therefore puts its own sets, table or data
 * folder in place before the first call that reads them.
 */
#include "game/data/rewards/LevelRewards.h"
#include "game/data/rewards/AnimatedAdRewardData.h"
#include "game/data/rewards/BoosterRewardData.h"
#include "game/data/rewards/ChooseImageRewardData.h"
#include "game/data/rewards/ChooseImageRewardedMessage.h"
#include "game/data/rewards/EndOfLevelRewards.h"
#include "game/data/rewards/LevelRewardFactory.h"

#include "engine/core/Templates.h"
#include "engine/io/DataPath.h"
#include "engine/io/Files.h"
#include "engine/json/Json.h"
#include "framework/messaging/RewardedVideoAggregator.h"
#include "game/data/progress/BoosterClasses.h"
#include "game/data/progress/GameConfiguration.h"
#include "game/data/progress/PlayerData.h"
#include "tests/game/data/PictureSetsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace LevelRewardsTest {

using namespace Vesk::Quillo;

// Lets the tests write booster kinds as plain numbers, which are not the reward kind numbers:
// Hammer is reward 4 but booster 1.
BoosterType Booster(int value) {
    return static_cast<BoosterType>(value);
}

// Empty because just its typeid matters: it stands for a booster class wherever a std::type_index
// is expected.
struct HammerBooster {};

class LevelRewardsTest : public Testing::PictureSetsFixture {
protected:
    // The base set-up runs first, then a default configuration replaces the current one, so
    // settings changed by one test do not reach the next.
    void SetUp() override {
        PictureSetsFixture::SetUp();
        GameConfiguration::SetInstanceForTests(std::make_unique<GameConfigurationData>());
    }
    // The caller owns the result. It is null for None, and a number outside the enum throws
    // instead.
    static std::unique_ptr<BaseLevelCompletedReward> Make(LevelRewardType type) {
        return LevelRewardFactory::Create(type);
    }
};

// Every kind but None names its class; the booster kinds carry their booster's kind and share its
// name; what the treasure can pay names its popup.
TEST_F(LevelRewardsTest, EachKindNamesItsRewardClassAndTreasurePopup) {
    // Value pins the number behind the kind, because the JSON tables store kinds as numbers: a row
    // with "RewardType":4 is read as Hammer. Renumbering the enum would change what existing
    // tables pay.
    struct Case {
        LevelRewardType Type;
        int Value;
        const char* Name;
        int Booster; // -1: not a booster reward
        const char* Popup;
    } cases[] = {
        {LevelRewardType::Key, 0, "Key", -1, nullptr},
        {LevelRewardType::Shuffle, 1, "Shuffle", 0, "TreasureBoosterPopupView"},
        {LevelRewardType::RemoveSameItems, 2, "RemoveSameItems", 2, "TreasureBoosterPopupView"},
        {LevelRewardType::ChangeImages, 3, "ChangeImages", 3, "TreasureBoosterPopupView"},
        {LevelRewardType::Hammer, 4, "Hammer", 1, "TreasureBoosterPopupView"},
        {LevelRewardType::Asset, 5, "Asset", -1, "UnlockedAssetPopupView"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.Type), c.Value) << c.Name;
        EXPECT_EQ(Engine::EnumName(c.Type), c.Name);
        auto reward = Make(c.Type);
        ASSERT_TRUE(reward) << c.Name;
        auto* booster = dynamic_cast<BoosterLevelCompletedReward*>(reward.get());
        EXPECT_EQ(booster != nullptr, c.Booster >= 0) << c.Name;
        if (booster) EXPECT_EQ(booster->BoosterType(), Booster(c.Booster)) << c.Name;
        auto popup = LevelRewardFactory::PopupClassName(c.Type);
        EXPECT_EQ(popup.has_value(), c.Popup != nullptr) << c.Name;
        // Both sides are tested because the EXPECT above does not stop the test, and an empty
        // optional or a null name must not be read.
        if (popup && c.Popup) EXPECT_EQ(*popup, c.Popup) << c.Name;
    }
    EXPECT_TRUE(dynamic_cast<KeyLevelCompletedReward*>(Make(LevelRewardType::Key).get()));
    EXPECT_TRUE(dynamic_cast<AssetLevelCompletedReward*>(Make(LevelRewardType::Asset).get()));
    EXPECT_FALSE(Make(LevelRewardType::None));
    EXPECT_FALSE(LevelRewardFactory::PopupClassName(LevelRewardType::None));
    // 6 is the first number after Asset (5), so this also fails when a kind is added without
    // extending the cases above.
    EXPECT_THROW(Make(static_cast<LevelRewardType>(6)), Engine::EnumNotFound);
}

TEST_F(LevelRewardsTest, KeyRewardAddsOneSavedKeyEachTime) {
    EXPECT_EQ(Make(LevelRewardType::Key)->Receive(), 1);
    EXPECT_EQ(Make(LevelRewardType::Key)->Receive(), 1);
    EXPECT_EQ(PlayerData::GameData().KeyCount(), 2);
    // Two separate reward objects add to the same record, and the count is already in the stored
    // text without an explicit save here.
    EXPECT_EQ(*Stored("VeskQuilloGamePrefsData"), R"({"KeyCount":2})");
}

TEST_F(LevelRewardsTest, KeyRewardStopsAtTheGameRecordsBound) {
    PlayerData::GameData().SetKeyCount(GamePrefsData::MaxKeyCount);
    // Receive() still reports 1 at the bound, so its result is the size of the reward and not the
    // change in the saved count.
    EXPECT_EQ(Make(LevelRewardType::Key)->Receive(), 1);
    EXPECT_EQ(PlayerData::GameData().KeyCount(), GamePrefsData::MaxKeyCount);
}

TEST_F(LevelRewardsTest, BoosterRewardAddsOneOrTwoForAVipToTheInstalledInventory) {
    std::vector<std::pair<BoosterType, int32_t>> added;
    // The reward hands type and count to this callback instead of keeping stock itself. The lambda
    // refers to the local vector, so it may be called only while this test runs.
    BoosterLevelCompletedReward::SetInventory(
        [&](BoosterType type, int32_t count) { added.emplace_back(type, count); });
    EXPECT_EQ(Make(LevelRewardType::Hammer)->Receive(), 1);
    // The subscription has to be set before the Shuffle reward is received: the Hammer reward
    // above paid 1, this one pays 2.
    PlayerData::Purchase().SetSubscriptionType(SubscriptionType::Weekly);
    EXPECT_EQ(Make(LevelRewardType::Shuffle)->Receive(), 2);
    auto treasure = std::make_unique<BoosterLevelCompletedReward>(Booster(3));
    // A count set by hand is paid as it stands. The weekly subscription is still on, yet the
    // result is 3 and not 6.
    treasure->Count = 3;
    EXPECT_EQ(treasure->Receive(), 3);
    EXPECT_EQ(added, (std::vector<std::pair<BoosterType, int32_t>>{
                         {Booster(1), 1}, {Booster(0), 2}, {Booster(3), 3}}));

    BoosterClasses::Register(Booster(1), typeid(HammerBooster));
    EXPECT_EQ(BoosterLevelCompletedReward(Booster(1)).BoosterClass(), std::type_index(typeid(HammerBooster)));
}

TEST_F(LevelRewardsTest, BoosterRewardWithoutAnInventoryIsAProgrammingError) {
    // Relies on no inventory being installed at this point. Receive() then throws instead of
    // quietly losing the booster.
    EXPECT_THROW(Make(LevelRewardType::Hammer)->Receive(), std::logic_error);
}

TEST_F(LevelRewardsTest, PictureSetRewardUnlocksOnlySetsStillWonByReward) {
    // Positions in this list are the indexes that Receive() returns: Candies is 1 and Balls is 3.
    // Communication (0) and Sweets (2) must not be picked, as neither is of type Rewarded.
    UseSets({{AssetName::Communication, AssetType::Default, ""},
             {AssetName::Candies, AssetType::Rewarded, "2"},
             {AssetName::Sweets, AssetType::Shop, ""},
             {AssetName::Balls, AssetType::Rewarded, "3"}});
    ChooseImageManager::AddRewardedVideo(AssetName::Balls); // partly watched: still to be won
    std::vector<int32_t> indexes{Make(LevelRewardType::Asset)->Receive(),
                                 Make(LevelRewardType::Asset)->Receive()};
    // Sorted because the test does not fix which of the two sets is won first.
    std::sort(indexes.begin(), indexes.end());
    EXPECT_EQ(indexes, (std::vector<int32_t>{1, 3}));
    EXPECT_FALSE(ChooseImageManager::GetData(AssetName::Candies)->IsLocked());
    EXPECT_FALSE(ChooseImageManager::GetData(AssetName::Balls)->IsLocked());
    EXPECT_TRUE(ChooseImageManager::GetData(AssetName::Sweets)->IsLocked());
    // Saved: a fresh read of the states sees both unlocked.
    ChooseImageManager::ResetForTests();
    EXPECT_EQ(ChooseImageManager::GetAllByAssetType(AssetType::Rewarded).size(), 0u);

    // Sweets is still locked here, but a shop set is no substitute: the reward returns the
    // NoSetLeft marker and logs it.
    EXPECT_EQ(Make(LevelRewardType::Asset)->Receive(), AssetLevelCompletedReward::NoSetLeft);
    EXPECT_TRUE(_log.Contains("found no set left to win"));
}

class PanelView : public Engine::Component {
public:
    // The last part of this name, without the namespace, is the name under which the template is
    // registered below.
    QUILLO_TYPE_NAME("Vesk.Quillo.PanelView")
};

TEST_F(LevelRewardsTest, RewardPanelIsMadeFromTheTemplateNamedLikeItsClass) {
    Engine::GameObject* parent = Engine::GameObject::Create("Panels");
    auto reward = Make(LevelRewardType::Key);
    // Asked before registration on purpose: without a template the result is null, not an
    // exception.
    EXPECT_EQ(reward->Get<PanelView>(parent), nullptr);
    // The maker receives the parent and must create its root under it, which the Parent() check
    // below confirms.
    Engine::Templates::Register("PanelView", [](Engine::GameObject* under) {
        Engine::GameObject* root = Engine::GameObject::Create("PanelView", under);
        root->AddComponent<PanelView>();
        return root;
    });
    PanelView* panel = reward->Get<PanelView>(parent);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetGameObject().GetTransform().Parent(), &parent->GetTransform());
    // The null check at the top needs the name to be free, so a template left registered could
    // break a repeated run.
    Engine::Templates::Unregister("PanelView");
}

// The table pays, in row order, every row whose Mod divides the level ID, at most five.
TEST_F(LevelRewardsTest, InstalledTableGivesTheRewardsOfLevelsWithoutTheirOwn) {
    auto table = std::make_unique<EndOfLevelRewardsData>();
    table->Items() = {{LevelRewardType::Key, 1}, {LevelRewardType::Shuffle, 5}};
    EndOfLevelRewards::SetInstanceForTests(std::move(table));
    EndOfLevelRewards::Install();
    // 10 is divisible by both 1 and 5, so both rows pay. 7 leaves 2 when divided by 5, so just the
    // Key row does.
    PlayerData::LoadLevel(10);
    EXPECT_EQ(PlayerData::Level().Rewards(), (std::vector{LevelRewardType::Key, LevelRewardType::Shuffle}));
    PlayerData::LoadLevel(7);
    EXPECT_EQ(PlayerData::Level().Rewards(), (std::vector{LevelRewardType::Key}));
}

TEST_F(LevelRewardsTest, TableRowsThatCanNeverPayAreLoggedAndLeftOut) {
    Testing::TempFolder folder;
    // Of five rows, four drop out with one warning apiece: Mod 0, which cannot divide, Mod -3, and
    // kinds -1 and 9, outside the 0 to 5 that give a reward. The Hammer row stays.
    Engine::Files::WriteAllText(
        folder.Path() / "EndOfLevelRewardsData.json",
        R"({"Items":[{"RewardType":0,"Mod":0},{"RewardType":1,"Mod":-3},)"
        R"({"RewardType":-1,"Mod":2},{"RewardType":9,"Mod":2},{"RewardType":4,"Mod":3}]})");
    // Must come before Instance(), which reads the table from the folder set at that time.
    Engine::DataPath::SetDataDir(folder.Path());
    const auto& rows = EndOfLevelRewards::Instance().Items();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].RewardType, LevelRewardType::Hammer);
    EXPECT_EQ(_log.Lines(Engine::LogLevel::Warning).size(), 4u);
    Engine::DataPath::ResetForTests();
}

TEST_F(LevelRewardsTest, MissingAssetsAreLoggedAndGiveNoRewardsAndNoIcons) {
    Testing::TempFolder folder;
    Engine::DataPath::SetDataDir(folder.Path());
    EXPECT_TRUE(EndOfLevelRewards::Instance().Items().empty());
    EXPECT_TRUE(LevelRewards::Instance().Items().empty());
    EXPECT_EQ(LevelRewards::Instance().GetSprite(LevelRewardType::Key), nullptr);
    // Two errors, one for each table, although LevelRewards is asked twice: a failed load is not
    // reported again on the next call.
    EXPECT_EQ(_log.Lines(Engine::LogLevel::Error).size(), 2u);
    Engine::DataPath::ResetForTests();
}

TEST_F(LevelRewardsTest, PackagedTableLoadsAndEveryRowPays) {
    const auto& rows = EndOfLevelRewards::Instance().Items();
    EXPECT_FALSE(rows.empty());
    // Rows that cannot pay are left out with a warning, so an empty log after loading shows that
    // no packaged row was dropped.
    EXPECT_TRUE(_log.Lines(Engine::LogLevel::Warning).empty());
    EXPECT_TRUE(_log.Lines(Engine::LogLevel::Error).empty());
}

TEST_F(LevelRewardsTest, PackagedIconsCoverEveryKindButNone) {
    const LevelRewards& icons = LevelRewards::Instance();
    // Walks the enum's own table, so a newly added kind fails here until it has an icon row whose
    // sprite exists.
    for (const auto& entry : Engine::EnumInfo<LevelRewardType>::Table) {
        if (entry.Value == LevelRewardType::None) {
            EXPECT_EQ(icons.GetLevelRewardItem(entry.Value), nullptr);
            EXPECT_EQ(icons.GetSprite(entry.Value), nullptr);
            continue;
        }
        const LevelRewardItem* item = icons.GetLevelRewardItem(entry.Value);
        ASSERT_NE(item, nullptr) << entry.Name;
        EXPECT_EQ(item->RewardType, entry.Value);
        EXPECT_NE(icons.GetSprite(entry.Value), nullptr) << entry.Name << ": " << item->SpriteName;
    }
}

TEST_F(LevelRewardsTest, FirstRowOfAKindGivesItsIcon) {
    auto icons = std::make_unique<LevelRewards>();
    // Covers three cases: Key has two rows and the first wins, Hammer has a row whose sprite
    // cannot be found, and Shuffle has no row. The last two both give a null sprite.
    ASSERT_TRUE(Engine::FromJsonText(
        R"({"Items":[{"RewardType":0,"Sprite":"IconKey"},)"
        R"({"RewardType":0,"Sprite":"IconLock"},{"RewardType":4,"Sprite":"NoSuchIcon"}]})",
        *icons));
    LevelRewards::SetInstanceForTests(std::move(icons));
    EXPECT_EQ(LevelRewards::Instance().GetLevelRewardItem(LevelRewardType::Key)->SpriteName, "IconKey");
    EXPECT_EQ(LevelRewards::Instance().GetSprite(LevelRewardType::Hammer), nullptr);
    EXPECT_EQ(LevelRewards::Instance().GetSprite(LevelRewardType::Shuffle), nullptr);
}

TEST_F(LevelRewardsTest, VideoPayloadsCarryWhatTheVideoWasFor) {
    ChooseImageRewardData chooser(AssetName::Candies);
    EXPECT_EQ(chooser.AssetName(), AssetName::Candies);
    // any_cast throws unless the stored type is exactly AssetName, so this pins the type of the
    // payload as well as its value.
    EXPECT_EQ(std::any_cast<AssetName>(chooser.Data()), AssetName::Candies);
    AnimatedAdRewardData balloon(typeid(HammerBooster));
    EXPECT_EQ(balloon.BoosterClass(), std::type_index(typeid(HammerBooster)));
    BoosterRewardData offer(typeid(HammerBooster));
    EXPECT_EQ(offer.BoosterClass(), std::type_index(typeid(HammerBooster)));
}

// Stands in for a screen listening on the channel. It copies the set's name out of the message, so
// nothing refers to the message after the call.
class Chooser : public Engine::Component, public Vesk::Messaging::ISubscriber<ChooseImageRewardedMessage> {
public:
    std::vector<AssetName> Received;
    void OnReceiveMessage(const ChooseImageRewardedMessage& message) override {
        Received.push_back(message.ChooseImage->AssetName);
    }
};

TEST_F(LevelRewardsTest, AdvancedPictureSetIsAnnouncedOnTheRewardedVideoChannel) {
    UseSets(
        {{AssetName::Communication, AssetType::Default, ""}, {AssetName::Candies, AssetType::Rewarded, "2"}});
    auto* chooser = Engine::GameObject::Create("chooser")->AddComponent<Chooser>();
    // Subscribed before publishing, so that the message finds its receiver.
    RewardedVideoAggregator::Instance().Subscribe(chooser);
    RewardedVideoAggregator::Instance().Publish(
        ChooseImageRewardedMessage{ChooseImageManager::AddRewardedVideo(AssetName::Candies)});
    // Gives the message a frame to arrive, so the test does not demand delivery inside Publish().
    RunFrames(1);
    EXPECT_EQ(chooser->Received, std::vector{AssetName::Candies});
}

} // namespace LevelRewardsTest
