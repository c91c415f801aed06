/*
 * Tests a TabView, which ties a ListView of headers to a container of pages and shows the page of
 * the selected tab. Selection travels both ways: setting the index on the tab view selects the
 * header, and pressing a header reaches the tab view through the list's change event. The fixture
 * builds this small tree and records the indexes the tab view raises. Most tests run one frame
 * before selecting, because the first frame hides the pages and applies a choice made earlier.
 */
#include "framework/ui/lists/TabView.h"
#include "engine/core/GameObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "framework/ui/lists/ListView.h"
#include "framework/ui/lists/TabViewContent.h"
#include "tests/framework/ListItemParts.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;
using Testing::MakeListItem;
using Vesk::UI::ListView;
using Vesk::UI::ListViewItem;
using Vesk::UI::TabView;
using Vesk::UI::TabViewContent;
using Vesk::UI::TabViewItem;

namespace {

class TabViews : public Testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        auto* root = RectTransform::Create("Tabs");
        tabs = root->GetGameObject().AddComponent<TabView>();
        // The header list is a child of the tab view's object, so it would normally be destroyed
        // along with it. The last test moves it out for that reason.
        headers = RectTransform::Create("Headers", &root->GetGameObject())
                      ->GetGameObject()
                      .AddComponent<ListView>();
        contents = &RectTransform::Create("Contents", &root->GetGameObject())->GetGameObject();
        tabs->SetListView(headers);
        tabs->SetContents(contents);
        // Records every raised index in order, -1 included, so tests can check for missing and for
        // repeated events.
        tabs->SelectedIndexChanged.Add([this](int index) { raised.push_back(index); });
    }

    // Adds `count` tabs, each page made away from the tab view.
    void AddTabs(int count) {
        for (int i = 0; i < count; ++i) {
            ListViewItem* header = MakeListItem(nullptr, "Header" + std::to_string(i));
            auto* page = RectTransform::Create("Page" + std::to_string(i));
            // A deliberately wrong scale. Add has to bring it back to one, which could not be seen
            // if the page began at that scale.
            page->GetTransform().SetLocalScale({3, 3, 1});
            auto* content = page->GetGameObject().AddComponent<TabViewContent>();
            content->SetHeader("Tab " + std::to_string(i));
            tabs->Add(TabViewItem(header, content));
        }
    }
    // The index has to name an existing tab; -1, valid as a selection, is not valid here.
    TabViewContent* Page(int index) const { return tabs->Items()[static_cast<size_t>(index)].Content(); }
    ListViewItem* Header(int index) const { return tabs->Items()[static_cast<size_t>(index)].HeaderItem(); }
    // Reads each page's own active flag in tab order, so one comparison covers the page that
    // should show and those that should not.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const TabViewItem& item : tabs->Items())
            shown.push_back(item.Content()->GetGameObject().ActiveSelf());
        return shown;
    }

    TabView* tabs = nullptr;
    ListView* headers = nullptr;
    GameObject* contents = nullptr;
    std::vector<int> raised;
};

// No frame is run, so the pages being off is the work of Add itself and not of the first frame.
TEST_F(TabViews, AddPlacesHeaderInTheListAndPageUnderContentsSwitchedOff) {
    AddTabs(2);
    ASSERT_EQ(headers->Items().size(), 2u);
    EXPECT_EQ(headers->Items()[1].Get(), Header(1));
    EXPECT_EQ(Page(1)->GetGameObject().Parent(), contents);
    EXPECT_EQ(Page(1)->GetTransform().LocalScale(), Vector3::One());
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false}));
    EXPECT_EQ(tabs->GetItems().size(), 2u);
}

TEST_F(TabViews, SelectingShowsOnlyThatPageAndSelectsItsHeader) {
    AddTabs(3);
    RunFrames(1);
    tabs->SetSelectedIndex(1);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(headers->SelectedIndex(), 1);
    ASSERT_NE(tabs->SelectedItem(), nullptr);
    EXPECT_EQ(tabs->SelectedItem()->Content(), Page(1));
    // Selecting the current tab again must raise nothing, so the record still holds a single 1.
    tabs->SetSelectedIndex(1);
    EXPECT_EQ(raised, (std::vector<int>{1}));
}

TEST_F(TabViews, ClickOnAHeaderSwitchesTheTab) {
    AddTabs(3);
    RunFrames(1);
    tabs->SetSelectedIndex(0);
    // Goes through the header's button and the list, not through the tab view's own setter. One
    // press must raise 2 just once, even though the list and the tab view each update the other.
    Header(2)->Button()->Press();
    EXPECT_EQ(tabs->SelectedIndex(), 2);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(raised, (std::vector<int>{0, 2}));
}

TEST_F(TabViews, MinusOneHidesThePageAndClearsTheSelection) {
    AddTabs(2);
    RunFrames(1);
    tabs->SetSelectedIndex(1);
    // Deselecting is a change like any other: it raises -1 and leaves no selected item.
    tabs->SetSelectedIndex(-1);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false}));
    EXPECT_EQ(tabs->SelectedItem(), nullptr);
    EXPECT_EQ(raised, (std::vector<int>{1, -1}));
}

// With two tabs, index 5 is kept as the selected index, but the item and the header stay at tab 1
// while its page is hidden. Code reading these values cannot assume they agree.
TEST_F(TabViews, IndexPastTheLastTabKeepsThePreviousTabHidden) {
    AddTabs(2);
    RunFrames(1);
    tabs->SetSelectedIndex(1);
    tabs->SetSelectedIndex(5);
    EXPECT_EQ(tabs->SelectedIndex(), 5);
    ASSERT_NE(tabs->SelectedItem(), nullptr);
    EXPECT_EQ(tabs->SelectedItem()->Content(), Page(1));
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false}));
    EXPECT_EQ(headers->SelectedIndex(), 1) << "the list ignores an index past its end";
}

TEST_F(TabViews, FirstFrameHidesEveryPageAndShowsTheTabChosenBefore) {
    AddTabs(3);
    // Switches all pages on by hand, so that only the first frame can account for two of them
    // being off. The tab chosen before that frame has to survive it.
    for (int i = 0; i < 3; ++i)
        Page(i)->Active(true);
    tabs->SetSelectedIndex(2);
    RunFrames(1);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(headers->SelectedIndex(), 2);
    // Switching away hides the page shown at start.
    tabs->SetSelectedIndex(0);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
}

TEST_F(TabViews, ClearDestroysHeadersAndPages) {
    AddTabs(2);
    RunFrames(1);
    tabs->SetSelectedIndex(0);
    // Clear destroys these objects, so they are held as Ref, which reads as null afterwards. No
    // frame runs before the checks, so they must be gone when Clear returns.
    Ref<TabViewContent> page(Page(0));
    Ref<ListViewItem> header(Header(0));
    tabs->Clear();
    EXPECT_EQ(page.Get(), nullptr);
    EXPECT_EQ(header.Get(), nullptr);
    EXPECT_TRUE(tabs->Items().empty());
    EXPECT_TRUE(headers->Items().empty());
    EXPECT_EQ(tabs->SelectedIndex(), -1);
    EXPECT_EQ(tabs->SelectedItem(), nullptr);
}

TEST_F(TabViews, HeaderListKeptElsewhereStopsCallingADestroyedTabView) {
    // Moves the header list out of the tab view's object, so that it outlives the tab view.
    headers->GetGameObject().SetParent(nullptr);
    AddTabs(2);
    RunFrames(1);
    // Shows that there was a listener to remove; without this the check after the destruction
    // could pass for no reason.
    EXPECT_TRUE(headers->SelectedIndexChanged.HasListeners());
    DestroyImmediate(&tabs->GetGameObject());
    EXPECT_FALSE(headers->SelectedIndexChanged.HasListeners());
    // A listener left behind would be called here on a destroyed tab view.
    headers->SetSelectedIndex(1);
}

} // namespace
