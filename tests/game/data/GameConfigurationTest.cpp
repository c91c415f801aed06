/*
 * Checks how the game configuration is loaded, what replaces a missing or broken asset, and how
 * the static look-ups answer from it. Tests either install parsed text directly as the shared
 * instance or point the data folder at a file and let the first use load it. That instance stays
 * until it is reset, so the order of writing, pointing and first use matters, and the fixture
 * clears it after each test. Look-ups for boosters and difficulty add their own rules on top of
 * the raw lists, and the booster class look-ups also need the classes to be registered beforehand.
 */
#include "game/data/progress/GameConfiguration.h"
#include "game/data/progress/BoosterClasses.h"

#include "engine/core/World.h"
#include "engine/io/DataPath.h"
#include "engine/io/Files.h"
#include "engine/json/Json.h"
#include "tests/support/TempPrefs.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Vesk::Quillo;

// Lets the tests name kinds by the same numbers that stand in their JSON.
BoosterType Booster(int value) {
    return static_cast<BoosterType>(value);
}
BlockType Block(int value) {
    return static_cast<BlockType>(value);
}

class GameConfigurationTest : public ::testing::Test {
protected:
    // Both the instance and the data folder are shared by the whole process. Leaving either in
    // place would make the next test read this test's values.
    void TearDown() override {
        GameConfiguration::ResetForTests();
        Engine::DataPath::ResetForTests();
    }

    // An asset read from this text, installed as the configuration.
    static void Use(const char* text) {
        // Goes round the file loading, so these tests cover the look-ups alone. The instance takes
        // over ownership of the data. A failed parse ends just this helper, not the calling test.
        auto data = std::make_unique<GameConfigurationData>();
        ASSERT_TRUE(Engine::FromJsonText(text, *data));
        GameConfiguration::SetInstanceForTests(std::move(data));
    }
};

// The whole text is compared, so a changed default, a renamed field or a new order fails here.
// Lists that were never authored are null, which is not the same as empty.
TEST_F(GameConfigurationTest, UnauthoredAssetHoldsTheCodeDefaultsAndNoLists) {
    EXPECT_EQ(
        Engine::ToJsonText(GameConfigurationData()),
        R"({"PolicyLink":"","RewardedButtonInterval":5.0,"TotalNumberOfKeys":3,"ChooseImagesAtLeastCount":5,)"
        R"("HasTutorial":true,"HasShopIntroduce":true,"NextDataRowCount":4,"WarningRowCount":3,)"
        R"("SuccessProgressUnitCount":9,"LevelRewardStartingUnit":5,"LevelContinueCount":2,)"
        R"("AdminModePassword":"","HasVIP":false,"HasIAPBoostSystem":true,"InterstitialAdIntensity":100.0,)"
        R"("InterstitialCooldown":30.0,"AnimatedAdCooldown":20.0,"AnimatedAdShowedLimit":3,"HasRewardedAd":true,)"
        R"("HasBannerAd":true,"DailyBoosterAmount":15,"DefaultBoosters":null,"InitialBoosterAmounts":null,)"
        R"("BoosterAmountAfterRewardedAd":null,"DifficultyRateOfLevel":null,"EndOfLevelPopups":null,)"
        R"("BundleHeaders":null,"BannerDelay":30.0})");
}

// The asset names two fields. The others, such as a warning count of 3, must keep the code's
// defaults.
TEST_F(GameConfigurationTest, AuthoredAssetOverridesOnlyWhatItNames) {
    Use(R"({"NextDataRowCount":5,"HasVIP":true})");
    const GameConfigurationData& data = GameConfiguration::Instance();
    EXPECT_EQ(data.NextDataRowCount(), 5);
    EXPECT_TRUE(data.HasVIP());
    EXPECT_EQ(data.WarningRowCount(), 3);
    EXPECT_EQ(data.LevelContinueCount(), 2);
}

TEST_F(GameConfigurationTest, PackagedAssetLoadsWithEveryList) {
    Testing::LogCapture log;
    const GameConfigurationData& data = GameConfiguration::Instance();
    EXPECT_TRUE(log.Lines(Engine::LogLevel::Error).empty());
    EXPECT_TRUE(data.HasTutorial());
    EXPECT_EQ(data.NextDataRowCount(), 4);
    EXPECT_FALSE(data.PolicyLink().empty());
    EXPECT_TRUE(data.DefaultBoosters() && !data.DefaultBoosters()->empty());
    EXPECT_TRUE(data.InitialBoosterAmounts() && !data.InitialBoosterAmounts()->empty());
    EXPECT_TRUE(data.BoosterAmountAfterRewardedAd() && !data.BoosterAmountAfterRewardedAd()->empty());
    EXPECT_TRUE(data.DifficultyRateOfLevel() && !data.DifficultyRateOfLevel()->empty());
    EXPECT_TRUE(data.EndOfLevelPopups() && !data.EndOfLevelPopups()->empty());
    // Unlike the lists above, this one need only be present; it may be empty.
    EXPECT_TRUE(data.BundleHeaders());
    // A look-up throws when a booster is listed twice, so these calls show that the packaged lists
    // hold no duplicates for the five kinds.
    for (BoosterType type : {Booster(0), Booster(1), Booster(2), Booster(3), Booster(4)}) {
        EXPECT_NO_THROW(GameConfiguration::GetInitialBoosterCount(type, false));
        EXPECT_NO_THROW(GameConfiguration::GetExtraBoosterCount(type, false));
    }
}

TEST_F(GameConfigurationTest, MissingAssetIsLoggedAndTheDefaultsStandIn) {
    Testing::TempFolder folder;
    // The folder is empty, so the asset cannot be found there.
    Engine::DataPath::SetDataDir(folder.Path());
    Testing::LogCapture log;
    EXPECT_EQ(GameConfiguration::Instance().NextDataRowCount(), 4);
    EXPECT_EQ(log.Lines(Engine::LogLevel::Error).size(), 1u);
    // The default booster list is null here, and the look-up turns that into an empty list.
    EXPECT_TRUE(GameConfiguration::GetDefaultBoosterTypes().empty());
}

TEST_F(GameConfigurationTest, UnreadableAssetIsLoggedWithItsProblemAndTheDefaultsStandIn) {
    Testing::TempFolder folder;
    Engine::Files::WriteAllText(folder.Path() / "GameConfigurationData.json",
                                R"({"NextDataRowCount":"four"})");
    Engine::DataPath::SetDataDir(folder.Path());
    Testing::LogCapture log;
    EXPECT_EQ(GameConfiguration::Instance().NextDataRowCount(), 4);
    ASSERT_EQ(log.Lines(Engine::LogLevel::Error).size(), 1u);
    // The error must name the field that could not be read, so a text where a number belongs can
    // be traced.
    EXPECT_NE(log.Lines(Engine::LogLevel::Error)[0].find("NextDataRowCount"), std::string::npos);
}

TEST_F(GameConfigurationTest, ResetForgetsTheAssetSoTheNextUseLoadsAgain) {
    Use(R"({"NextDataRowCount":7})");
    EXPECT_EQ(GameConfiguration::Instance().NextDataRowCount(), 7);
    // Resetting the world also drops the configuration. The installed 7 is gone and the next use
    // loads the packaged asset, which has 4.
    Engine::World::Reset();
    EXPECT_EQ(GameConfiguration::Instance().NextDataRowCount(), 4);
}

// Initial and Extra are the counts expected from the two look-ups for this booster.
struct BoosterCountCase {
    const char* Name;
    bool IsVIP;
    int Type;
    int Initial;
    int Extra;
};

class BoosterCountTest : public GameConfigurationTest,
                         public ::testing::WithParamInterface<BoosterCountCase> {};

// A listed 0 is a real answer: booster 1 starts with 0, yet gets 1 extra, because the second list
// does not name it. For a VIP both counts are 15, the default daily amount, whether the booster is
// listed or not.
TEST_P(BoosterCountTest, CountsComeFromTheSingleEntryOrOneAndAVipGetsTheDailyAmount) {
    Use(R"({"InitialBoosterAmounts":[{"BoosterType":0,"Amount":3},{"BoosterType":1,"Amount":0}],)"
        R"("BoosterAmountAfterRewardedAd":[{"BoosterType":0,"Amount":2}]})");
    const BoosterCountCase& c = GetParam();
    EXPECT_EQ(GameConfiguration::GetInitialBoosterCount(Booster(c.Type), c.IsVIP), c.Initial);
    EXPECT_EQ(GameConfiguration::GetExtraBoosterCount(Booster(c.Type), c.IsVIP), c.Extra);
}

// The last argument turns Name into part of the test name, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Table, BoosterCountTest,
                         ::testing::Values(BoosterCountCase{"Listed", false, 0, 3, 2},
                                           BoosterCountCase{"ListedAsZero", false, 1, 0, 1},
                                           BoosterCountCase{"NotListed", false, 4, 1, 1},
                                           BoosterCountCase{"VipListed", true, 0, 15, 15},
                                           BoosterCountCase{"VipNotListed", true, 4, 15, 15}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(GameConfigurationTest, TwoEntriesForOneBoosterFailTheLookUp) {
    Use(R"({"InitialBoosterAmounts":[{"BoosterType":2,"Amount":3},{"BoosterType":2,"Amount":4}]})");
    // Two rows for booster 2 are ambiguous, so the look-up throws instead of choosing 3 or 4. The
    // VIP count does not come from the list and is not affected.
    EXPECT_THROW(GameConfiguration::GetInitialBoosterCount(Booster(2), false), ConfigurationError);
    EXPECT_EQ(GameConfiguration::GetInitialBoosterCount(Booster(2), true), 15);
}

// Rows 0 to 2 exist. Difficulties -1 and 3 lie outside and both get row 0, the rate [1, 2].
TEST_F(GameConfigurationTest, DifficultyOutsideTheListGivesTheFirstEntry) {
    Use(R"({"DifficultyRateOfLevel":[{"Rate":[1,2]},{"Rate":[3]},{"Rate":[4,4]}]})");
    struct Case {
        int Difficulty;
        std::vector<BlockType> Expected;
    } cases[] = {{0, {Block(1), Block(2)}},
                 {1, {Block(3)}},
                 {2, {Block(4), Block(4)}},
                 {-1, {Block(1), Block(2)}},
                 {3, {Block(1), Block(2)}}};
    for (const Case& c : cases)
        EXPECT_EQ(GameConfiguration::GetDifficultyRate(c.Difficulty), c.Expected) << c.Difficulty;
}

TEST_F(GameConfigurationTest, NoDifficultyRatesFailTheLookUp) {
    // Falling back to the first row needs a first row. An empty list and a missing list have none,
    // and both throw.
    Use(R"({"DifficultyRateOfLevel":[]})");
    EXPECT_THROW(GameConfiguration::GetDifficultyRate(0), ConfigurationError);
    Use("{}");
    EXPECT_THROW(GameConfiguration::GetDifficultyRate(0), ConfigurationError);
}

TEST_F(GameConfigurationTest, DefaultBoostersKeepTheirListOrder) {
    Use(R"({"DefaultBoosters":[3,0,1]})");
    EXPECT_EQ(GameConfiguration::GetDefaultBoosterTypes(),
              (std::vector<BoosterType>{Booster(3), Booster(0), Booster(1)}));
}

// Stand-ins for the play room's booster classes, registered as the booster room does at start.
struct ShuffleBooster {};
struct HammerBooster {};
// Never registered as a booster in these tests, so a look-up by this class has to fail.
struct ScoreCounter {};

class BoosterClassTest : public GameConfigurationTest {
protected:
    // The link between kind and class must exist before a look-up by class, so it is made here,
    // ahead of the test body.
    void SetUp() override {
        GameConfigurationTest::SetUp();
        BoosterClasses::Register(Booster(0), typeid(ShuffleBooster));
        BoosterClasses::Register(Booster(1), typeid(HammerBooster));
    }
};

TEST_F(BoosterClassTest, DefaultBoostersAreTheClassesTheirKindsNameInListOrder) {
    // Booster 1 is listed twice and must come back twice: the list is translated item by item,
    // without sorting or merging.
    Use(R"({"DefaultBoosters":[1,0,1]})");
    EXPECT_EQ(
        GameConfiguration::GetDefaultBoosters(),
        (std::vector<std::type_index>{typeid(HammerBooster), typeid(ShuffleBooster), typeid(HammerBooster)}));
    Use("{}");
    EXPECT_TRUE(GameConfiguration::GetDefaultBoosters().empty());
}

// The class leads to its kind and the kind to the count: the hammer is 1, which has 4. The shuffle
// is 0, which is not listed, so it gets 1.
TEST_F(BoosterClassTest, ExtraCountOfABoosterClassIsThatOfItsKind) {
    Use(R"({"BoosterAmountAfterRewardedAd":[{"BoosterType":1,"Amount":4}]})");
    EXPECT_EQ(GameConfiguration::GetExtraBoosterCount(typeid(HammerBooster)), 4);
    EXPECT_EQ(GameConfiguration::GetExtraBoosterCount(typeid(ShuffleBooster)), 1);
}

TEST_F(BoosterClassTest, ExtraCountOfAnyOtherClassFailsNamingTheClass) {
    try {
        GameConfiguration::GetExtraBoosterCount(typeid(ScoreCounter));
        FAIL() << "no failure";
    } catch (const std::invalid_argument& error) {
        // The message holds the bare class name, although the class sits in an unnamed namespace.
        // The text is compared in full, so its wording is part of the rule.
        EXPECT_STREQ(error.what(), "ScoreCounter must be Booster Type.");
    }
}

} // namespace

namespace {

// Whatever a damaged or mistaken file holds, the log names the file and what is wrong, and every
// value is the code's default.
TEST_F(GameConfigurationTest, GarbageAssetIsNamedInTheLogAndTheDefaultsStandIn) {
    // The text is a std::string because the binary case contains zero bytes. Its length of 16 is
    // given outright, as a plain C string would end at the first zero.
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"not json", "<<< this is not JSON >>>"},
        {"truncated", R"({"NextDataRowCount":7,"WarningRowCount")"},
        {"an array", "[1, 2, 3]"},
        {"a number", "42"},
        {"a text", R"("GameConfigurationData")"},
        {"null", "null"},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
        {"a list of the wrong kind", R"({"DefaultBoosters":{"a":1}})"},
        {"a number out of range", R"({"NextDataRowCount":99999999999})"},
    };
    // The truncated text has a readable 7 before it breaks off, yet the result must be 4, so
    // nothing is kept from a partly read file. The last number does not fit 32 bits and is refused
    // rather than cut down.
    for (const auto& c : cases) {
        // Without this the instance from the case before would be returned, no file would be read
        // and no error logged.
        GameConfiguration::ResetForTests();
        Testing::TempFolder folder;
        Engine::Files::WriteAllText(folder.Path() / "GameConfigurationData.json", c.text);
        Engine::DataPath::SetDataDir(folder.Path());
        Testing::LogCapture log;
        EXPECT_EQ(GameConfiguration::Instance().NextDataRowCount(), 4) << c.name;
        EXPECT_FALSE(GameConfiguration::Instance().DefaultBoosters()) << c.name;
        auto errors = log.Lines(Engine::LogLevel::Error);
        // Instance was used twice by now, but the error appears once: after a failed load the
        // defaults are kept and the file is not tried again.
        ASSERT_EQ(errors.size(), 1u) << c.name;
        EXPECT_NE(errors[0].find("GameConfigurationData.json"), std::string::npos) << c.name << ": " << errors[0];
    }
}

} // namespace
