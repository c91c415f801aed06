/*
 * Exercises ListView and ListViewItem on real objects, from a button press through the entry's
 * Click event to the list's selection, its looks and SelectedIndexChanged. Most tests build a list
 * with MakeList, change the selection by index or by Click, and then check the raised counter
 * together with indices, colours and pictures. Single and multiple selection differ in what
 * clearing reports and keeps, so each has its own tests. The last ones cover adding, removing and
 * replacing entries, and which listeners remain afterwards.
 */
#include "framework/ui/lists/ListView.h"
#include "engine/core/GameObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "framework/ui/lists/ListViewItem.h"
#include "tests/framework/ListItemParts.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace Engine;
using Testing::ListItemParts;
using Testing::MakeListItem;
using Vesk::UI::ListView;
using Vesk::UI::ListViewItem;

namespace {

constexpr Color Selected{1, 0.8f, 0, 1};
constexpr Color Default{0.2f, 0.2f, 0.3f, 1};

class ListViews : public Testing::WorldFixture {
protected:
    // A list woken with `count` entries already wired in, as a scene would have it.
    ListView* MakeList(int count, bool multiSelect = false) {
        auto* rect = RectTransform::Create("List");
        GameObject& object = rect->GetGameObject();
        // Kept inactive while colours, mode and entries are set, so the list wakes with everything
        // in place when it is activated below.
        object.SetActive(false);
        list = object.AddComponent<ListView>();
        list->SetSelectedColor(Selected);
        list->SetDefaultColor(Default);
        list->SetMultiSelect(multiSelect);
        std::vector<ListViewItem*> items;
        for (int i = 0; i < count; ++i)
            items.push_back(MakeListItem(&object, "Item" + std::to_string(i)));
        list->SetItems(items);
        object.SetActive(true);
        // Attached after the list has woken, so raised counts only what the test itself causes.
        list->SelectedIndexChanged.Add([this](Component* sender) {
            ++raised;
            EXPECT_EQ(sender, list);
        });
        return list;
    }
    // Does no range check, so the index must be below the current entry count. Positions shift
    // after a removal: Item(1) may then be a different entry.
    ListViewItem* Item(int index) const { return list->Items()[static_cast<size_t>(index)].Get(); }
    // Goes through the button, so the entry's enabled check and the list's own listener take part
    // as they would for a player's click.
    static void Click(ListViewItem* item) { item->Button()->Press(); }
    // Needs both the picture shown and the label in the selected colour. The entry must have a
    // picture, as Image() is null without one.
    static bool LooksSelected(ListViewItem* item) {
        return item->Image()->Enabled() && item->Color() == Selected;
    }

    ListView* list = nullptr;
    int raised = 0;
};

// Label and picture are optional parts: without them the setters do nothing and the getters fall
// back to an empty text and white.
TEST_F(ListViews, EntryWithoutLabelReadsEmptyAndWhiteAndIgnoresWrites) {
    ListViewItem* item = MakeListItem(nullptr, "Bare", ListItemParts{false, false});
    item->SetText("Shop");
    item->SetColor(Color::Black());
    EXPECT_EQ(item->Text(), "");
    EXPECT_EQ(item->Color(), Color::White());
    EXPECT_EQ(item->Image(), nullptr);
}

TEST_F(ListViews, EntryLabelTakesTextAndColour) {
    ListViewItem* item = MakeListItem(nullptr, "Shop");
    item->SetText("Boosters");
    item->SetColor(Selected);
    EXPECT_EQ(item->TextField()->GetText(), "Boosters");
    EXPECT_EQ(item->TextField()->GetColor(), Selected);
}

// Counts the change hooks, which run only for a value different from the current one.
class CountingItem : public ListViewItem {
public:
    int textChanges = 0, colorChanges = 0, enableChanges = 0;

protected:
    void OnTextChanged(const std::string& text) override {
        ListViewItem::OnTextChanged(text);
        ++textChanges;
    }
    void OnColorChanged(Engine::Color color) override {
        ListViewItem::OnColorChanged(color);
        ++colorChanges;
    }
    void OnEnableChanged(bool enabled) override {
        ListViewItem::OnEnableChanged(enabled);
        ++enableChanges;
    }
};

TEST_F(ListViews, EntryChangeHooksRunOnlyForNewValues) {
    auto* rect = RectTransform::Create("Entry");
    auto* label = rect->GetGameObject().AddComponent<Text>("Same");
    auto* item = rect->GetGameObject().AddComponent<CountingItem>();
    item->SetTextField(label);
    // Text, colour and enabled state are first set to what they already are, which must leave all
    // three counters at zero.
    item->SetText("Same");
    item->SetColor(label->GetColor());
    item->SetEnabled(true);
    EXPECT_EQ(item->textChanges + item->colorChanges + item->enableChanges, 0);
    item->SetText("Other");
    item->SetColor(Selected);
    item->SetEnabled(false);
    EXPECT_EQ(item->textChanges, 1);
    EXPECT_EQ(item->colorChanges, 1);
    EXPECT_EQ(item->enableChanges, 1);
    EXPECT_FALSE(item->Enabled());
    // ListViewItem has an Enabled of its own that hides the component's, so the base version has
    // to be named explicitly.
    EXPECT_TRUE(item->Engine::Component::Enabled()) << "the entry's flag is not the component's";
}

TEST_F(ListViews, EntryClickIsRaisedOnlyWhileEnabled) {
    ListViewItem* item = MakeListItem(nullptr, "Entry");
    std::vector<Component*> senders;
    item->Click.Add([&](Component* sender) { senders.push_back(sender); });
    Click(item);
    item->SetEnabled(false);
    Click(item);
    ASSERT_EQ(senders.size(), 1u);
    EXPECT_EQ(senders[0], item);
}

TEST_F(ListViews, EntryAddsTheButtonItNeedsAndLetsGoOfItWhenDestroyed) {
    auto* object = GameObject::Create("Entry");
    auto* item = object->AddComponent<ListViewItem>();
    Button* button = object->GetComponent<Button>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(item->Button(), button);
    EXPECT_TRUE(button->Click.HasListeners());
    // The button outlives the entry on the same object, so the entry has to take its listener off
    // or the next press would call into a destroyed component.
    DestroyImmediate(item);
    EXPECT_FALSE(button->Click.HasListeners());
    button->Press(); // nothing left to call into
}

TEST_F(ListViews, SingleSelectionShowsTheSelectedLookAndReportsOnce) {
    MakeList(4);
    list->SetSelectedIndex(2);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(list->SelectedIndex(), 2);
    EXPECT_EQ(list->SelectedItem(), Item(2));
    EXPECT_TRUE(LooksSelected(Item(2)));

    // Moving the selection must also restore the old entry, with its picture hidden and its label
    // back in the default colour, and raise one event for the whole change rather than one per
    // entry.
    list->SetSelectedIndex(1);
    EXPECT_EQ(raised, 2);
    EXPECT_TRUE(LooksSelected(Item(1)));
    EXPECT_FALSE(Item(2)->Image()->Enabled());
    EXPECT_EQ(Item(2)->Color(), Default);
}

TEST_F(ListViews, SingleSelectionIgnoresTheSameIndexAndIndicesPastTheEnd) {
    MakeList(4);
    list->SetSelectedIndex(2);
    list->SetSelectedIndex(2);
    // Four entries have indices 0 to 3, so 4 is just past the end. It is ignored without an error
    // and the selection stays at 2, unlike values below -1, which throw.
    list->SetSelectedIndex(4);
    Click(Item(2)); // already selected
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(list->SelectedIndex(), 2);
}

TEST_F(ListViews, SingleSelectionClearedByMinusOneQuietly) {
    MakeList(4);
    list->SetSelectedIndex(2);
    list->SetSelectedIndex(-1);
    EXPECT_EQ(raised, 1) << "clearing a selection raises nothing";
    EXPECT_EQ(list->SelectedItem(), nullptr);
    EXPECT_EQ(list->SelectedIndex(), -1);
    EXPECT_FALSE(Item(2)->Image()->Enabled());
}

TEST_F(ListViews, SelectedIndexBelowMinusOneIsAnError) {
    MakeList(2);
    try {
        list->SetSelectedIndex(-2);
        // Reached only if nothing was thrown. The message is compared in full, so its wording and
        // the quoted value are part of what callers can rely on.
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "InvalidArgument=Value of '-2' is not valid for 'SelectedIndex'");
    }
    EXPECT_EQ(list->SelectedIndex(), -1);
}

TEST_F(ListViews, ClickSelectsTheEntryByItsPosition) {
    MakeList(4);
    Click(Item(3));
    EXPECT_EQ(list->SelectedIndex(), 3);
    EXPECT_EQ(raised, 1);
}

TEST_F(ListViews, MultipleSelectionTogglesAndKeepsTheLowest) {
    MakeList(5, true);
    Click(Item(3));
    Click(Item(1));
    EXPECT_EQ(list->SelectedIndex(), 1);
    EXPECT_EQ(list->SelectedItem(), Item(1));
    // The indices come back in ascending order although 3 was clicked before 1, and SelectedIndex
    // and SelectedItem follow the lowest one.
    EXPECT_EQ(list->SelectedIndices(), (std::vector<int>{1, 3}));
    EXPECT_TRUE(LooksSelected(Item(1)));
    EXPECT_TRUE(LooksSelected(Item(3)));

    Click(Item(1));
    EXPECT_EQ(list->SelectedIndices(), (std::vector<int>{3}));
    EXPECT_EQ(list->SelectedIndex(), 3);
    EXPECT_EQ(list->SelectedItem(), Item(3));
    EXPECT_FALSE(LooksSelected(Item(1)));
    EXPECT_TRUE(LooksSelected(Item(3)));

    Click(Item(3));
    EXPECT_TRUE(list->SelectedIndices().empty());
    EXPECT_EQ(list->SelectedIndex(), -1);
    EXPECT_EQ(list->SelectedItem(), nullptr);
    // One event for each of the four clicks, including the one that empties the selection.
    EXPECT_EQ(raised, 4);
}

TEST_F(ListViews, MultipleSelectionClearedByMinusOneKeepsSelectedItem) {
    MakeList(5, true);
    Click(Item(2));
    Click(Item(4));
    list->SetSelectedIndex(-1);
    // Two clicks and the clearing: in multiple mode -1 raises the event, while in single mode it
    // is silent.
    EXPECT_EQ(raised, 3);
    EXPECT_TRUE(list->SelectedIndices().empty());
    EXPECT_EQ(list->SelectedIndex(), -1);
    // SelectedItem still gives the entry with the lowest former index, so in this mode an empty
    // selection is recognised by SelectedIndex being -1 and not by a null item. Unselecting the
    // last entry by a click does reset it.
    EXPECT_EQ(list->SelectedItem(), Item(2));
    EXPECT_FALSE(LooksSelected(Item(2)));
    EXPECT_FALSE(LooksSelected(Item(4)));
}

TEST_F(ListViews, MultipleSelectionSurvivesIndicesOfRemovedEntries) {
    MakeList(4, true);
    Click(Item(3));
    list->Remove(3); // the selection still lists 3
    Click(Item(1));
    // Three entries are left, at 0 to 2, yet 3 remains listed. Updating the looks and clearing
    // must therefore cope with an index that has no entry behind it.
    EXPECT_EQ(list->SelectedIndices(), (std::vector<int>{1, 3}));
    EXPECT_EQ(list->SelectedIndex(), 1);
    list->SetSelectedIndex(-1);
    EXPECT_TRUE(list->SelectedIndices().empty());
}

// The selection itself still changes; only the colour and picture are left untouched.
TEST_F(ListViews, NotSelectableLeavesTheLooksAlone) {
    MakeList(3);
    list->SetSelectable(false);
    Color before = Item(1)->Color();
    bool imageBefore = Item(1)->Image()->Enabled();
    list->SetSelectedIndex(1);
    EXPECT_EQ(list->SelectedItem(), Item(1));
    EXPECT_EQ(Item(1)->Color(), before);
    EXPECT_EQ(Item(1)->Image()->Enabled(), imageBefore);
}

TEST_F(ListViews, AddedEntryIsParentedUnselectedAndClickable) {
    MakeList(1);
    ListViewItem* item = MakeListItem(nullptr, "Added");
    // Set to something other than one, so the check below proves that Add resets the scale when it
    // takes the entry in.
    item->GetTransform().SetLocalScale({2, 2, 1});
    list->Add(item);
    EXPECT_EQ(item->GetGameObject().Parent(), &list->GetGameObject());
    EXPECT_EQ(item->GetTransform().LocalScale(), Vector3::One());
    EXPECT_EQ(item->Color(), Default);
    EXPECT_FALSE(item->Image()->Enabled());
    ASSERT_EQ(list->Items().size(), 2u);
    Click(item);
    EXPECT_EQ(list->SelectedIndex(), 1);
}

TEST_F(ListViews, RemoveDestroysTheEntryAtOnceAndKeepsTheSelection) {
    MakeList(4);
    list->SetSelectedIndex(1);
    GameObject* third = &Item(2)->GetGameObject();
    // A Ref reads as null once its object is destroyed, which a raw pointer could not show. No
    // frame runs in between, so the destruction has to be immediate.
    Ref<GameObject> thirdRef(third);
    list->Remove(Item(2));
    EXPECT_EQ(thirdRef.Get(), nullptr);
    list->Remove(0);
    list->Remove(7);
    list->Remove(-1);
    ASSERT_EQ(list->Items().size(), 2u);
    // Items 1 and 3 are left. The index is kept as a number and not moved along with its entry: it
    // was set on Item1, which now stands at 0, while place 1 holds Item3. The out-of-range
    // removals of 7 and -1 changed nothing.
    EXPECT_EQ(list->SelectedIndex(), 1);
    EXPECT_EQ(list->Items()[0].Get()->GetGameObject().Name(), "Item1");
}

TEST_F(ListViews, ClearDestroysEveryEntryButKeepsTheMultipleSelectionList) {
    MakeList(3, true);
    Click(Item(0));
    Click(Item(2));
    Ref<ListViewItem> first(Item(0));
    list->Clear();
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_TRUE(list->Items().empty());
    EXPECT_EQ(list->SelectedItem(), nullptr);
    EXPECT_EQ(list->SelectedIndex(), -1);
    // Only the list of indices survives; SelectedIndex and SelectedItem are already back to
    // nothing selected.
    EXPECT_EQ(list->SelectedIndices(), (std::vector<int>{0, 2}));
}

TEST_F(ListViews, EntriesKeptElsewhereStopCallingADestroyedList) {
    auto* object = GameObject::Create("List");
    object->SetActive(false);
    auto* view = object->AddComponent<ListView>();
    // Created outside the list's object, so it survives the destruction of the list. The list must
    // then have removed its listener, or the final click would reach a destroyed component.
    ListViewItem* outside = MakeListItem(nullptr, "Outside");
    view->SetItems({outside});
    object->SetActive(true);
    EXPECT_TRUE(outside->Click.HasListeners());
    DestroyImmediate(object);
    EXPECT_FALSE(outside->Click.HasListeners());
    Click(outside);
}

TEST_F(ListViews, ItemsSetAfterCreationAreListenedTo) {
    auto* object = GameObject::Create("List");
    auto* view = object->AddComponent<ListView>();
    ListViewItem* first = MakeListItem(object, "First");
    ListViewItem* second = MakeListItem(object, "Second");
    // The list is already awake here, so SetItems itself has to attach the listeners, and on the
    // second call detach them from entries that are no longer included.
    view->SetItems({first, second});
    Click(second);
    EXPECT_EQ(view->SelectedIndex(), 1);
    view->SetItems({second});
    EXPECT_FALSE(first->Click.HasListeners());
}

} // namespace
