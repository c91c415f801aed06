// The picture-set chooser over the packaged sets and a fresh player: the order of its rows, the
// selection that keeps the configured minimum, videos that count a set down and unlock it, the
// rows hidden while the configuration offers no VIP or no purchases, the VIP, level and shop
// buttons, and one rebuild at a time when messages arrive while the rows are being made.
#include "engine/core/World.h"
#include "engine/ui/widgets/UiFactory.h"
#include "framework/advertisement/AdvertisementManager.h"
#include "framework/advertisement/BaseAdvertisement.h"
#include "framework/advertisement/DummyAdTemplates.h"
#include "framework/advertisement/DummyRewardedVideo.h"
#include "framework/messaging/PurchaseAggregator.h"
#include "framework/messaging/PurchasedMessage.h"
#include "framework/serialization/JsonPrefs.h"
#include "game/data/pictures/AssetDataManager.h"
#include "game/data/pictures/ChooseImageManager.h"
#include "game/data/pictures/ChooseImagePrefsData.h"
#include "game/data/progress/GameConfiguration.h"
#include "game/data/progress/PlayerData.h"
#include "game/data/progress/SubscriptionMessage.h"
#include "game/hud/chooser/ChooseAssetItem.h"
#include "game/hud/chooser/ChooseImagesPopupView.h"
#include "game/hud/chooser/DefaultChooseImageButton.h"
#include "game/hud/chooser/LevelChooseImageButton.h"
#include "game/hud/chooser/RewardChooseImageButton.h"
#include "game/hud/popups/ShopPopupView.h"
#include "game/hud/popups/SubscriptionPopupView.h"
#include "game/hud/chooser/UnlockedAssetPopupView.h"
#include "tests/game/hud/HudFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace Vesk::Quillo;
using Vesk::Advertisement::AdvertisementManager;

namespace {

using DataPtr = std::shared_ptr<ChooseImageData>;
// The name is shared by SetUp, which puts a shorter video under it, and TearDown, which takes that
// away again, so both work on the same template.
constexpr std::string_view VideoTemplate = Vesk::Advertisement::DummyAdTemplates::RewardedVideoName;

// Builds one record without the packaged data. The current type and the authored type are
// separate, because the order of the rows depends on both: Numbers is given as Default now but
// Shop by authoring, which makes it a bought set.
DataPtr State(AssetName name, AssetType current, AssetType authored, std::string amount = {}) {
    auto data = std::make_shared<ChooseImageData>();
    data->AssetName = name;
    data->AssetType = current;
    data->DefaultAssetType = authored;
    data->Amount = std::move(amount);
    // Derived from the current type, so a set unlocked from another type counts as selected just
    // like one authored as unlocked.
    data->Selected = current == AssetType::Default;
    return data;
}

// Reduces records to their names, so that a wrong order shows up in a failure as a list of names
// and not of pointers.
std::vector<AssetName> NamesOf(const std::vector<DataPtr>& sets) {
    std::vector<AssetName> names;
    for (const auto& data : sets)
        names.push_back(data->AssetName);
    return names;
}

// The table is mixed on purpose, so no group is already in place. Level amounts are strings but
// have to be ordered as numbers: as text "100" would come before "15", while the expected rows run
// 15, 30, 50, 100. Within the unlocked groups the table's own order stays, as in Numbers,
// Celebrations, Beverages, Candies.
TEST(ChooserOrder, GroupsByTypeLevelsByAmountAndSetsUnlockedFromAnotherTypeBeforeTheAuthoredDefaults) {
    using N = AssetName;
    using T = AssetType;
    // In authored order, as the record keeps them.
    const DataPtr table[] = {
        State(N::Communication, T::Default, T::Default),
        State(N::Landmarks, T::Level, T::Level, "50"),
        State(N::Numbers, T::Default, T::Shop, "zk_iap_imageset01"), // bought
        State(N::School, T::Rewarded, T::Rewarded, "2"),
        State(N::Foods, T::VIP, T::VIP),
        State(N::Seasons, T::Level, T::Level, "15"),
        State(N::Celebrations, T::Default, T::Level, "15"), // won
        State(N::Hobbies, T::Shop, T::Shop, "zk_iap_imageset02"),
        State(N::Sealife, T::Default, T::Default),
        State(N::Transportations, T::Level, T::Level, "100"),
        State(N::Beverages, T::Default, T::VIP),         // came with VIP
        State(N::Candies, T::Default, T::Rewarded, "0"), // watched
        State(N::Letters, T::Level, T::Level, "30"),
    };
    ChooseImageAssets assets;
    for (const DataPtr& data : table)
        assets.Set(data->AssetName, data);

    EXPECT_EQ(NamesOf(ChooseImagesPopupView::SortAssetList(assets)),
              (std::vector<AssetName>{
                  N::Foods,                                                 // locked VIP
                  N::Hobbies,                                               // locked for sale
                  N::School,                                                // still to watch
                  N::Seasons, N::Letters, N::Landmarks, N::Transportations, // levels 15, 30, 50, 100
                  N::Numbers, N::Celebrations, N::Beverages, N::Candies,    // unlocked from another type
                  N::Communication, N::Sealife,                             // authored unlocked
              }));
}

// A back-end that never has a video.
class NoVideoAdvertisement : public Vesk::Advertisement::BaseAdvertisement {
public:
    bool IsInterstitialReady() const override { return false; }
    // This answer is what the test rests on: the chooser's press has to ask for it and give up,
    // without reaching ShowRewardedVideo.
    bool IsRewardedVideoReady() const override { return false; }
    void Init() override {}
    void LoadBanner() override {}
    void HideBanner() override {}
    void LoadInterstitial() override {}
    void LoadRewardedVideo() override {}
    void ShowInterstitial(Vesk::Advertisement::InterstitialRequestPtr) override {}
    void ShowRewardedVideo(Vesk::Advertisement::RewardRequestPtr) override { ++Shown; }
    // Static because the component is made inside a template and the test holds no pointer to it.
    // The count outlives the object, so a test sets it to zero before use.
    static inline int Shown = 0;
};

// Opens the chooser over the whole HUD and reaches its rows by set name. Rows are made over
// several frames and replaced on a rebuild, so the helpers look a row up afresh on each call, and
// a test that keeps a button pointer across a rebuild has to fetch it again.
class Chooser : public Testing::HudFixture {
protected:
    // Both the length given to the video in SetUp and the base of the wait in WatchVideo, so the
    // two cannot drift apart.
    static constexpr float VideoSeconds = 0.5f;

    void SetUp() override {
        // The base fixture comes up first, and the template is in place before a test body calls
        // StartHud or asks for a video.
        HudFixture::SetUp();
        // The simulated back-end's video, only shorter than its 8 s: the test watches several.
        Engine::Templates::Register(std::string(VideoTemplate), [](Engine::GameObject* parent) {
            auto* root = Engine::RectTransform::Create(std::string(VideoTemplate), parent);
            // WatchVideo finds this button by the name "CloseButton", so the name has to be the
            // same in both places.
            Engine::Button* close =
                Engine::UiFactory::CreateButton(&root->GetGameObject(), "CloseButton", "X");
            root->GetGameObject().AddComponent<Vesk::Advertisement::DummyRewardedVideo>(nullptr, close,
                                                                                        VideoSeconds);
            return &root->GetGameObject();
        });
    }
    void TearDown() override {
        // Templates and configuration are shared by the whole test program, so what a test changed
        // is undone here, before the base fixture goes down. The second name is taken out after
        // every test, though one test alone registers it.
        Engine::Templates::Unregister(std::string(VideoTemplate));
        Engine::Templates::Unregister("TestNoVideoAdvertisement");
        GameConfiguration::ResetForTests();
        HudFixture::TearDown();
    }

    // Changes a copy of the configuration in force and installs the copy. Calls therefore add up:
    // after one call switches VIP on, a later call that switches purchases off leaves VIP on.
    static void Configure(const std::function<void(GameConfigurationData&)>& change) {
        auto data = std::make_unique<GameConfigurationData>(GameConfiguration::Instance());
        change(*data);
        GameConfiguration::SetInstanceForTests(std::move(data));
    }

    // The chooser opened as the settings popup opens it, its rows all made.
    ChooseImagesPopupView* Open() {
        StartHud();
        ChooseImagesPopupView* chooser = Scene.Popups->Show<ChooseImagesPopupView>(false);
        FinishRows(chooser);
        return chooser;
    }
    // Returns nothing because the ASSERT inside needs a void function. A failure there ends this
    // helper but not the test that called it.
    void FinishRows(ChooseImagesPopupView* chooser) {
        // The limit of 120 frames turns a list that never finishes into a failed assertion instead
        // of an endless loop. When the chooser is not updating the loop ends at once, so a rebuild
        // has to have begun before this is called.
        for (int frame = 0; frame < 120 && chooser->IsUpdating(); ++frame)
            RunFrames(1);
        RunFrames(1); // rows of an earlier list are gone at the end of a frame
        ASSERT_FALSE(chooser->IsUpdating());
    }

    static ChooseImagesItem* Row(ChooseImagesPopupView* chooser, AssetName name) {
        // While rows are being made an entry may be empty or have no button yet, and such entries
        // are skipped. A name without a finished row gives null.
        for (const auto& item : chooser->Items())
            if (item && item->ChooseButton() && item->ChooseButton()->Data()->AssetName == name)
                return item.Get();
        return nullptr;
    }
    // Null means either that the set has no row or that its button is of another kind. Tests use
    // this to tell a set's state: once Candies is unlocked, its row answers to
    // DefaultChooseImageButton and no longer to RewardChooseImageButton.
    template <class B> static B* ButtonOf(ChooseImagesPopupView* chooser, AssetName name) {
        ChooseImagesItem* row = Row(chooser, name);
        return row ? dynamic_cast<B*>(row->ChooseButton()) : nullptr;
    }
    // Presses the row's button and answers what its press did.
    static bool PressRow(ChooseImagesPopupView* chooser, AssetName name) {
        ChooseImagesItem* row = Row(chooser, name);
        // EXPECT and not ASSERT, since this function returns a value. A missing row answers false,
        // but the failure recorded here keeps a caller's EXPECT_FALSE from passing unnoticed.
        EXPECT_NE(row, nullptr) << Engine::EnumName(name);
        if (!row) return false;
        bool executed = false;
        row->ChooseButton()->Executed.Add([&](ChooseImageButton*, bool result) { executed = result; });
        row->ChooseButton()->Button()->Press();
        return executed;
    }
    // The rows under the list that are still live.
    static size_t LiveRows(ChooseImagesPopupView* chooser) {
        // Counts the children of the content object and not Items(), so a row that was dropped
        // from the list but left in the scene is still found. Rows waiting to be destroyed are
        // left out, as they remain children until the frame ends.
        size_t count = 0;
        Engine::GameObject& content = chooser->Content()->GetGameObject();
        for (size_t i = 0; i < content.ChildCount(); ++i)
            if (!content.Child(i)->IsDestroyPending() && content.Child(i)->GetComponent<ChooseImagesItem>())
                ++count;
        return count;
    }
    // Goes to the saved record and not to the row's button, so a test can tell a changed check
    // mark from a changed record. The name has to be in the record, as the result of Find is used
    // directly.
    static bool StoredSelected(AssetName name) {
        return Vesk::Serialization::JsonPrefs::Read<ChooseImagePrefsData>()->Assets.Find(name)->Selected;
    }
    // The names keep the order GetSelectedDatas gives them, and the selection test picks its sets
    // by position in this list.
    static std::vector<AssetName> SelectedDefaults() {
        std::vector<AssetName> names;
        for (const auto& data : ChooseImageManager::GetSelectedDatas())
            names.push_back(data->AssetName);
        return names;
    }
    // Watches the video the simulated back-end shows to its end.
    void WatchVideo() {
        auto* video = Engine::World::FindObjectOfType<Vesk::Advertisement::DummyRewardedVideo>();
        ASSERT_NE(video, nullptr) << "a video is shown";
        // Waits 0.5 + 0.1 = 0.6 s, a little past the video's length, so the close button is
        // pressed after the video has run out and not during it.
        RunSeconds(VideoSeconds + 0.1f);
        Engine::GameObject* close = video->GetGameObject().FindChild("CloseButton");
        ASSERT_NE(close, nullptr);
        close->GetComponent<Engine::Button>()->Press();
        RunFrames(2); // the news of the video arrives on a later frame
    }
};

TEST_F(Chooser, OpensWithEverySetInOrderAndTheMinimumInItsDescription) {
    ChooseImagesPopupView* chooser = Open();
    ASSERT_EQ(chooser->Items().size(), AssetDataManager::Data().Assets.size());
    // Items() and the scene are compared, so rows that are listed but not placed, or placed but
    // not listed, both fail.
    EXPECT_EQ(LiveRows(chooser), chooser->Items().size());
    auto record = Vesk::Serialization::JsonPrefs::Read<ChooseImagePrefsData>();
    std::vector<AssetName> rows;
    for (const auto& item : chooser->Items())
        rows.push_back(item->ChooseButton()->Data()->AssetName);
    // The rows are held against the sort applied to the saved record. ChooserOrder checks the sort
    // itself on a fixed table, so here it is enough that the popup uses it.
    EXPECT_EQ(rows, NamesOf(ChooseImagesPopupView::SortAssetList(record->Assets)));
    // The spaces around the number keep a 15 or a 50 in the text from passing as the minimum of 5.
    EXPECT_NE(chooser->Description()->GetText().find(" 5 "), std::string::npos)
        << chooser->Description()->GetText();
    // A row's tiles are the set's preview pictures on its background colour.
    const Asset* celebrations = AssetDataManager::GetAsset(AssetName::Celebrations);
    auto tiles =
        Row(chooser, AssetName::Celebrations)->ImageContainer()->GetComponentsInChildren<ChooseAssetItem>();
    ASSERT_EQ(tiles.size(), celebrations->IndexesOfImagesShown.size());
    // The picture sits on the tile's inner image, while the background colour is on the Image
    // component of the tile's own object, hence the two ways of reaching them.
    EXPECT_EQ(tiles[2]->Image()->GetSprite(), celebrations->GetShownSprites()[2]);
    EXPECT_EQ(tiles[2]->GetComponent<Engine::Image>()->GetColor(), celebrations->BackgroundColor);
}

// The number selected runs 7, 6, 5, then a refusal at 5, back to 6, then 5 and a second refusal.
// The pointer in first is kept through all of this, which relies on a change of selection not
// rebuilding the rows.
TEST_F(Chooser, SelectionKeepsTheMinimumSelectedAndIsSaved) {
    // A fresh player has the seven sets authored as unlocked selected; five must stay.
    ChooseImagesPopupView* chooser = Open();
    const std::vector<AssetName> selected = SelectedDefaults();
    ASSERT_EQ(selected.size(), 7u);
    auto* first = ButtonOf<DefaultChooseImageButton>(chooser, selected[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsChecked());

    EXPECT_TRUE(PressRow(chooser, selected[0])) << "seven selected: one may go";
    EXPECT_FALSE(first->IsChecked());
    EXPECT_FALSE(StoredSelected(selected[0]));
    EXPECT_TRUE(PressRow(chooser, selected[1])) << "six selected: one more may go";
    EXPECT_EQ(ChooseImageManager::GetSelectedDatas().size(), 5u);

    // A refused press has to leave both the check mark and the saved record as they were, so both
    // are looked at.
    EXPECT_FALSE(PressRow(chooser, selected[2])) << "at the minimum a selected set stays";
    EXPECT_TRUE(ButtonOf<DefaultChooseImageButton>(chooser, selected[2])->IsChecked());
    EXPECT_TRUE(StoredSelected(selected[2]));

    EXPECT_TRUE(PressRow(chooser, selected[0])) << "selecting is always allowed";
    EXPECT_TRUE(first->IsChecked());
    EXPECT_TRUE(StoredSelected(selected[0]));
    // Five were left after the first two went, sets 2 to 6. Selecting set 0 again makes six, and
    // dropping set 2 brings back five, so set 3 is now the one that has to stay.
    EXPECT_TRUE(PressRow(chooser, selected[2])) << "six again: one may go";
    EXPECT_FALSE(PressRow(chooser, selected[3])) << "and the next one stays";
    EXPECT_EQ(ChooseImageManager::GetSelectedDatas().size(), 5u);
}

// The amount goes 2, 1, 0. The first video leaves the set locked with a new count, the second
// unlocks it and puts the popup on top of the chooser.
TEST_F(Chooser, VideosCountASetDownAndTheLastUnlocksItWithItsPopup) {
    ChooseImagesPopupView* chooser = Open();
    auto* button = ButtonOf<RewardChooseImageButton>(chooser, AssetName::Candies);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Text()->GetText(), "2");

    Tap(button); // the row is on screen: the player's own tap
    WatchVideo();
    FinishRows(chooser);
    // The rows were rebuilt after the video, so the earlier pointer is replaced before it is used
    // again.
    button = ButtonOf<RewardChooseImageButton>(chooser, AssetName::Candies);
    ASSERT_NE(button, nullptr) << "still locked";
    EXPECT_EQ(button->Text()->GetText(), "1") << "the rebuilt row shows the new count";
    EXPECT_EQ(Scene.Popups->GetPopups().size(), 1u);

    EXPECT_TRUE(PressRow(chooser, AssetName::Candies));
    WatchVideo();
    auto popups = Scene.Popups->GetPopups();
    ASSERT_EQ(popups.size(), 2u);
    // The list of popups starts with the topmost, so the new popup is at the front and the chooser
    // behind it.
    auto* unlocked = dynamic_cast<UnlockedAssetPopupView*>(popups.front());
    ASSERT_NE(unlocked, nullptr);
    EXPECT_FALSE(unlocked->CustomizeButton()->GetGameObject().ActiveSelf());
    const Asset* candies = AssetDataManager::GetAsset(AssetName::Candies);
    EXPECT_EQ(unlocked->Items()[0]->GetColor(), candies->BackgroundColor);
    EXPECT_EQ(unlocked->Items()[0]->GetGameObject().Child(0)->GetComponent<Engine::Image>()->GetSprite(),
              candies->GetShownSprites()[0]);
    EXPECT_FALSE(Scene.Popups->IsGlassClosing()) << "not closed by a tap outside";
    EXPECT_EQ(ChooseImageManager::GetData(AssetName::Candies)->Amount, "0");

    // The chooser below is examined after the popup is gone and its own rows are complete, because
    // the set's button has changed its kind by then.
    unlocked->CloseButton()->Press();
    RunFrames(1);
    FinishRows(chooser);
    EXPECT_EQ(Scene.Popups->GetPopups().size(), 1u);
    auto* selectedNow = ButtonOf<DefaultChooseImageButton>(chooser, AssetName::Candies);
    ASSERT_NE(selectedNow, nullptr) << "the set's row has moved to the unlocked sets";
    EXPECT_TRUE(selectedNow->IsChecked());
    // Right before the sets authored as unlocked.
    const auto& items = chooser->Items();
    auto at = std::find_if(items.begin(), items.end(),
                           [&](const auto& item) { return item.Get() == Row(chooser, AssetName::Candies); });
    // Both ends are checked before the next row is read: Candies has to be found, and it must not
    // be the last row.
    ASSERT_TRUE(at != items.end() && at + 1 != items.end());
    EXPECT_EQ((*(at + 1))->ChooseButton()->Data()->AssetName, AssetName::Communication);
    // The set has moved from one group to another, so this also shows that its old row did not
    // stay behind.
    EXPECT_EQ(LiveRows(chooser), items.size());
}

TEST_F(Chooser, WithoutAReadyVideoTheVideoButtonDoesNothing) {
    Engine::Templates::Register("TestNoVideoAdvertisement", [](Engine::GameObject* parent) {
        auto* root = Engine::GameObject::Create("NoVideo", parent);
        root->AddComponent<NoVideoAdvertisement>();
        return root;
    });
    // The manager with this back-end is made before Open starts the HUD, so it is already there
    // when the button is pressed.
    Engine::GameObject::Create("Ads")->AddComponent<AdvertisementManager>("TestNoVideoAdvertisement");
    NoVideoAdvertisement::Shown = 0;
    ChooseImagesPopupView* chooser = Open();
    EXPECT_FALSE(PressRow(chooser, AssetName::Candies));
    // A video or popup that came a frame late would be missed by looking right after the press, so
    // two frames pass before the checks.
    RunFrames(2);
    EXPECT_EQ(NoVideoAdvertisement::Shown, 0);
    EXPECT_EQ(ChooseImageManager::GetData(AssetName::Candies)->Amount, "2");
    EXPECT_EQ(Scene.Popups->GetPopups().size(), 1u);
    EXPECT_FALSE(chooser->IsUpdating());
}

// One kind of locked set with the switch that hides it and the way to unlock it. The last two are
// plain function pointers, so the lambdas given for them cannot capture anything.
struct HiddenCase {
    const char* Name;
    AssetType Type;
    void (*SwitchOff)(GameConfigurationData&);
    void (*Unlock)();
};

TEST_F(Chooser, LockedVipAndShopRowsAreHiddenWhileTheConfigurationOffersNone) {
    const HiddenCase cases[] = {
        {"VIP", AssetType::VIP, [](GameConfigurationData& c) { c.SetHasVIP(false); },
         [] { ChooseImageManager::UnlockVIP(); }},
        {"shop", AssetType::Shop, [](GameConfigurationData& c) { c.SetHasIAPBoostSystem(false); },
         [] {
             for (const auto& data : ChooseImageManager::GetAllByAssetType(AssetType::Shop))
                 ChooseImageManager::UnlockPurchased(data->AssetName);
         }},
    };
    StartHud();
    for (const HiddenCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Both offers are switched on again for each case, because Configure builds on the
        // configuration in force. Without this the shop case would run with VIP still off from the
        // case before.
        Configure([](GameConfigurationData& data) {
            data.SetHasVIP(true);
            data.SetHasIAPBoostSystem(true);
        });
        Configure(c.SwitchOff);
        // Taken before unlocking, since the sets are no longer of this type afterwards. The list
        // then serves to find the same sets again by name.
        const std::vector<DataPtr> locked = ChooseImageManager::GetAllByAssetType(c.Type);
        ASSERT_FALSE(locked.empty());
        ChooseImagesPopupView* chooser = Scene.Popups->Show<ChooseImagesPopupView>(false);
        FinishRows(chooser);
        size_t shown = 0;
        for (const auto& item : chooser->Items()) {
            // A hidden set still has its row in Items(), made but inactive. That is why the test
            // asks for the active state and does not expect a shorter list.
            const bool ofType = item->ChooseButton()->Data()->AssetType == c.Type;
            EXPECT_EQ(item->GetGameObject().ActiveSelf(), !ofType)
                << Engine::EnumName(item->ChooseButton()->Data()->AssetName);
            shown += item->GetGameObject().ActiveSelf() ? 1 : 0;
        }
        EXPECT_EQ(shown, chooser->Items().size() - locked.size());

        // Once unlocked they are rows like the others.
        c.Unlock();
        // Unlocking changes the data, and the message is the news on which an open chooser makes
        // its list again. The frames that follow let that begin, as FinishRows would otherwise
        // find nothing to wait for.
        PurchaseAggregator::Instance().Publish(PurchasedMessage{});
        RunFrames(2);
        FinishRows(chooser);
        for (const DataPtr& data : locked) {
            ChooseImagesItem* row = Row(chooser, data->AssetName);
            ASSERT_NE(row, nullptr);
            EXPECT_TRUE(row->GetGameObject().ActiveSelf()) << Engine::EnumName(data->AssetName);
            EXPECT_NE(dynamic_cast<DefaultChooseImageButton*>(row->ChooseButton()), nullptr);
        }
        // The next case shows a chooser of its own, so that its rows are made under its own
        // configuration.
        Scene.Popups->Close();
        RunFrames(1);
    }
}

TEST_F(Chooser, VipLevelAndShopButtons) {
    // Set before the chooser opens, because rows of locked VIP sets are hidden while the
    // configuration offers no VIP.
    Configure([](GameConfigurationData& data) { data.SetHasVIP(true); });
    ChooseImagesPopupView* chooser = Open();

    // A set won at level 15: its lock shows the level, and a press does nothing.
    auto* level = ButtonOf<LevelChooseImageButton>(chooser, AssetName::Celebrations);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Text()->GetText(), "15");
    EXPECT_FALSE(PressRow(chooser, AssetName::Celebrations));
    RunFrames(1);
    EXPECT_EQ(Scene.Popups->GetPopups().size(), 1u);

    // A VIP set offers the VIP plans, closing on a tap outside.
    EXPECT_TRUE(PressRow(chooser, AssetName::Dashboards));
    ASSERT_NE(dynamic_cast<SubscriptionPopupView*>(Scene.Popups->GetPopups().front()), nullptr);
    EXPECT_TRUE(Scene.Popups->IsGlassClosing());
    // Closed so that the chooser is on top again and the front of the list can only be what the
    // next press opens.
    Scene.Popups->Close();
    RunFrames(1);

    // A set for sale opens the shop, which a tap outside does not close.
    EXPECT_TRUE(PressRow(chooser, AssetName::Numbers));
    ASSERT_NE(dynamic_cast<ShopPopupView*>(Scene.Popups->GetPopups().front()), nullptr);
    EXPECT_FALSE(Scene.Popups->IsGlassClosing());
    Scene.Popups->Close();
    RunFrames(1);

    // A VIP player's press on a still-locked VIP set does nothing.
    PlayerData::Purchase().SetSubscriptionType(SubscriptionType::Monthly);
    // The same row answered true above. With the subscription type as the one thing set in
    // between, the press has to look at the player's plan and not just at the kind of row.
    EXPECT_FALSE(PressRow(chooser, AssetName::Dashboards));
    RunFrames(1);
    EXPECT_EQ(Scene.Popups->GetPopups().size(), 1u);
}

TEST_F(Chooser, NewsWhileTheRowsAreBeingMadeRebuildsTheListOnceWithoutDuplicates) {
    StartHud();
    ChooseImagesPopupView* chooser = Scene.Popups->Show<ChooseImagesPopupView>(false);
    RunFrames(5);
    // Guards the test's own premise: if the rows were complete after five frames, the messages
    // would no longer arrive in the middle of the work and the test would prove nothing.
    ASSERT_TRUE(chooser->IsUpdating()) << "the first list is still being made";
    // A purchase and a VIP change while the rows are made, then another purchase in the
    // middle of the second rebuild.
    PurchaseAggregator::Instance().Publish(PurchasedMessage{});
    // A change of VIP travels through the same aggregator as a purchase, and the two messages come
    // in one frame, so both ask for a rebuild while the first list is unfinished.
    PurchaseAggregator::Instance().Publish(SubscriptionMessage{SubscriptionType::Monthly});
    RunFrames(8);
    // Still updating after eight more frames, so the last message falls into a rebuild that is
    // under way and not after it.
    ASSERT_TRUE(chooser->IsUpdating());
    PurchaseAggregator::Instance().Publish(PurchasedMessage{});
    FinishRows(chooser);

    const size_t sets = AssetDataManager::Data().Assets.size();
    ASSERT_EQ(chooser->Items().size(), sets);
    EXPECT_EQ(LiveRows(chooser), sets) << "no rows of an earlier list are left";
    std::set<AssetName> names;
    for (const auto& item : chooser->Items()) {
        // Checked before the row is used, as an entry whose row has been destroyed no longer
        // counts as true.
        ASSERT_TRUE(item) << "every listed row is alive";
        names.insert(item->ChooseButton()->Data()->AssetName);
    }
    // The size of the list alone would not show a repeated set: 26 rows with one set twice and one
    // missing would give 25 names here.
    EXPECT_EQ(names.size(), sets) << "each set has one row";
    // Looks through the whole world and not just under the chooser's content, so a row left under
    // another parent is found too.
    EXPECT_EQ(Engine::World::FindObjectsOfType<ChooseImagesItem>(true).size(), sets);
}

TEST_F(Chooser, ClosedWhileItsRowsAreMadeItLeavesNoRowsAndHearsNothing) {
    StartHud();
    ChooseImagesPopupView* chooser = Scene.Popups->Show<ChooseImagesPopupView>(false);
    RunFrames(5);
    ASSERT_TRUE(chooser->IsUpdating());
    chooser->CloseButton()->Press();
    // Published in the same frame as the close, before the popup has had time to go. If the
    // closing chooser still listened, it would start making rows again.
    PurchaseAggregator::Instance().Publish(PurchasedMessage{});
    RunFrames(3);
    EXPECT_TRUE(Scene.Popups->GetPopups().empty());
    // Covers rows already made as well as any that unfinished work might add in the three frames
    // after the close.
    EXPECT_TRUE(Engine::World::FindObjectsOfType<ChooseImagesItem>(true).empty());
}

} // namespace
