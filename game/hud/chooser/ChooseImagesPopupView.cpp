/*
 * Keeps the chooser's list in step with the saved record. OnCreated, purchases, VIP changes and
 * video rewards lead to RefreshAssetList, which restarts the UpdateAssetList coroutine; that reads
 * the record, sorts it and adds one row per frame to _items. A reward that unlocks a set takes a
 * detour through a popup whose closing triggers the refresh. Engine references are looked up again
 * at each use, because objects can go away between frames and before callbacks.
 */
#include "game/hud/chooser/ChooseImagesPopupView.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/messaging/PurchaseAggregator.h"
#include "framework/messaging/RewardedVideoAggregator.h"
#include "framework/serialization/JsonPrefs.h"
#include "framework/ui/popups/PopupManager.h"
#include "game/data/pictures/ChooseImagePrefsData.h"
#include "game/data/progress/GameConfiguration.h"
#include "game/hud/chooser/ChooseImageButton.h"
#include "game/hud/chooser/UnlockedAssetPopupView.h"

#include <algorithm>
#include <array>
#include <climits>
#include <utility>

namespace Vesk::Quillo {

namespace {

// The groups of the list, top to bottom.
constexpr std::array<AssetType, 5> GroupOrder{AssetType::VIP, AssetType::Shop, AssetType::Rewarded,
                                              AssetType::Level, AssetType::Default};

// Gives the position in GroupOrder, for example 3 for Level, or GroupOrder.size() for a type that
// is not listed, so callers must check the result before indexing with it.
size_t GroupOf(AssetType type) {
    return static_cast<size_t>(std::find(GroupOrder.begin(), GroupOrder.end(), type) - GroupOrder.begin());
}

// A level that is no number sorts last; it was logged when the sets were read.
int32_t LevelOf(const ChooseImageData& data) {
    return ChooseImageButton::AmountAsInteger(data.Amount).value_or(INT32_MAX);
}

} // namespace

ChooseImagesPopupView::ChooseImagesPopupView(Parts parts)
    : ClosedPopupView(parts.Close), _textDescription(parts.Description), _rowTemplate(std::move(parts.Row)),
      _contentTransform(parts.Content) {}

// Sorts the sets into groups by current type, then joins the groups. Example: A is VIP, B is Level
// 12, C is Level 5, D has been Default from the start and E was authored as Shop but is now
// Default. E goes to changed, the others to authored, and the result is A, C, B, E, D. Null
// entries are left out.
std::vector<ChooseImagesPopupView::DataPtr>
ChooseImagesPopupView::SortAssetList(const ChooseImageAssets& assets) {
    using Groups = std::array<std::vector<DataPtr>, GroupOrder.size()>;
    Groups authored; // sets still of their authored type
    Groups changed;  // sets unlocked from another type, by their current type
    for (const auto& [name, data] : assets) {
        if (!data) continue;
        const size_t group = GroupOf(data->AssetType);
        if (group >= GroupOrder.size()) continue; // an unknown type was replaced when the record was read
        (data->AssetType == data->DefaultAssetType ? authored : changed)[group].push_back(data);
    }
    std::vector<DataPtr> unlockedFirst;
    for (const auto& group : changed)
        unlockedFirst.insert(unlockedFirst.end(), group.begin(), group.end());
    auto& defaults = authored[GroupOf(AssetType::Default)];
    // Unlocked sets go in front of the sets that were Default from the start, so they follow the
    // level group directly once the groups are joined.
    defaults.insert(defaults.begin(), unlockedFirst.begin(), unlockedFirst.end());
    auto& levels = authored[GroupOf(AssetType::Level)];
    // A stable sort keeps sets with the same level in the order the record gave them, so rows
    // don't change places between rebuilds.
    std::stable_sort(levels.begin(), levels.end(),
                     [](const DataPtr& a, const DataPtr& b) { return LevelOf(*a) < LevelOf(*b); });
    std::vector<DataPtr> sorted;
    for (const auto& group : authored)
        sorted.insert(sorted.end(), group.begin(), group.end());
    return sorted;
}

// The test uses the current type, not the authored one: a set that began as VIP and is now Default
// stays visible even when VIP is not offered.
bool ChooseImagesPopupView::IsRowShown(const ChooseImageData& data,
                                       const GameConfigurationData& configuration) {
    if (data.AssetType == AssetType::VIP) return configuration.HasVIP();
    if (data.AssetType == AssetType::Shop) return configuration.HasIAPBoostSystem();
    return true;
}

void ChooseImagesPopupView::OnCreated() {
    ClosedPopupView::OnCreated();
    _items.clear();
    PurchaseAggregator::Instance().Subscribe(Messaging::SubscriberRef(this));
    RewardedVideoAggregator::Instance().Subscribe(Messaging::SubscriberRef(this));
    // The label's own text serves as the format string, and the result overwrites it. The
    // placeholder is gone afterwards, so this works once per label.
    if (Engine::Text* description = _textDescription.Get())
        description->SetText(
            Engine::Format(description->GetText(), GameConfiguration::Instance().ChooseImagesAtLeastCount()));
    RefreshAssetList();
}

void ChooseImagesPopupView::OnTeardown() {
    // The rebuild is stopped before the rows are destroyed; otherwise it could add another row to
    // a list that has just been emptied.
    StopCoroutine(_updateRoutine);
    DestroyItems();
    ClosedPopupView::OnTeardown();
}

void ChooseImagesPopupView::RefreshAssetList() {
    // Two rebuilds at once would each empty the list and then both add their rows to it. The one
    // under way is stopped; the new one destroys every row made so far, all of them in _items.
    if (_updateRoutine.IsRunning()) StopCoroutine(_updateRoutine);
    _updateRoutine = StartCoroutine(UpdateAssetList());
}

void ChooseImagesPopupView::DestroyItems() {
    // A row that is already gone yields null here and is skipped.
    for (const auto& item : _items)
        if (ChooseImagesItem* row = item.Get()) {
            // Out of the layout and out of sight now; the object goes at the end of the frame.
            row->GetGameObject().SetActive(false);
            row->Destruct();
        }
    _items.clear();
}

Engine::Routine ChooseImagesPopupView::UpdateAssetList() {
    DestroyItems();
    std::unique_ptr<ChooseImagePrefsData> record = Serialization::JsonPrefs::Read<ChooseImagePrefsData>();
    // The sorted list is a local of the coroutine, so it lives across the yields, and its shared
    // pointers keep the sets alive while rows are still being made.
    const std::vector<DataPtr> sets = SortAssetList(record->Assets);
    for (const DataPtr& data : sets) {
        // Looked up for every row, since a frame passes between two rows and the list may have
        // gone in the meantime.
        Engine::RectTransform* content = _contentTransform.Get();
        ChooseImagesItem* row = content && _rowTemplate ? _rowTemplate(&content->GetGameObject()) : nullptr;
        if (!row) {
            Engine::Log::Error("The chooser has no row template or no list to put rows in.");
            co_return;
        }
        row->Initialize(data);
        // A hidden row is still built and kept in _items; its visibility is decided here and
        // changes only with the next rebuild.
        row->GetGameObject().SetActive(IsRowShown(*data, GameConfiguration::Instance()));
        // The row must be recorded before the yield. A rebuild stopped at the yield then leaves no
        // row that DestroyItems can't find.
        _items.push_back(Engine::Ref<ChooseImagesItem>(row));
        co_yield nullptr;
    }
}

void ChooseImagesPopupView::OnReceiveMessage(const ChooseImageRewardedMessage& message) {
    const DataPtr& data = message.ChooseImage;
    // A set that is still locked has only moved its count forward, so the list is rebuilt at once.
    // For an unlocked set the rebuild waits until the popup closes.
    if (data && !data->IsLocked())
        CreateUnlockedPopup(data);
    else
        RefreshAssetList();
}

void ChooseImagesPopupView::OnReceiveMessage(const PurchasedMessage&) {
    RefreshAssetList();
}

void ChooseImagesPopupView::OnReceiveMessage(const SubscriptionMessage&) {
    RefreshAssetList();
}

void ChooseImagesPopupView::CreateUnlockedPopup(const DataPtr& data) {
    UI::PopupManager* popups = UI::PopupManager::Instance();
    if (!popups) return;
    auto* popup = popups->Show<UnlockedAssetPopupView>(false);
    popup->Initialize({data->Index, false});
    // The callback holds references rather than raw pointers, because the chooser or the popup may
    // be gone by the time it runs; each is then skipped on its own.
    Engine::Ref<ChooseImagesPopupView> self(this);
    Engine::Ref<UnlockedAssetPopupView> shown(popup);
    popup->Closed.Add([self, shown] {
        if (UnlockedAssetPopupView* closed = shown.Get()) closed->Destruct();
        if (ChooseImagesPopupView* chooser = self.Get()) chooser->RefreshAssetList();
    });
}

} // namespace Vesk::Quillo
