#pragma once
// The picture-set chooser: every picture set in one scrolling list, a row each with its preview
// pictures and the button of its state (select or deselect an unlocked set; watch videos, reach a
// level, buy it or become VIP for a locked one). The description says how many sets must stay
// selected.
//
// The rows are rebuilt from the saved picture-set record, one row per frame, when the chooser
// opens, after a video has advanced a set, after any purchase or VIP change, and after the
// picture-set-unlocked popup it shows for a set just unlocked by videos has closed. Only one
// rebuild runs at a time: a new one stops the one under way and starts from an empty list.
//
// Row order (SortAssetList): the locked VIP sets, the locked sets for sale, those still to be
// unlocked by videos, those unlocked by level in the order of their levels, the sets unlocked
// from another type, then the sets unlocked from the start. Locked VIP rows are hidden while the
// configuration offers no VIP, locked shop rows while it offers no purchases.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeName.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/widgets/Text.h"
#include "framework/messaging/ISubscriber.h"
#include "framework/messaging/PurchasedMessage.h"
#include "game/data/pictures/ChooseImageAssets.h"
#include "game/data/progress/SubscriptionMessage.h"
#include "game/data/rewards/ChooseImageRewardedMessage.h"
#include "game/hud/chooser/ChooseImagesItem.h"
#include "game/hud/popups/ClosedPopupView.h"

#include <functional>
#include <memory>
#include <vector>

namespace Vesk::Quillo {

class GameConfigurationData;

class ChooseImagesPopupView : public ClosedPopupView,
                              public Messaging::ISubscriber<ChooseImageRewardedMessage>,
                              public Messaging::ISubscriber<PurchasedMessage>,
                              public Messaging::ISubscriber<SubscriptionMessage> {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.ChooseImagesPopupView")

    using DataPtr = std::shared_ptr<ChooseImageData>;
    // Makes one row under the list's content and gives it back.
    using RowTemplate = std::function<ChooseImagesItem*(Engine::GameObject* parent)>;

    struct Parts {
        Engine::Button* Close = nullptr;
        Engine::Text* Description = nullptr; // authored with one placeholder, {0}
        RowTemplate Row;
        Engine::RectTransform* Content = nullptr;
    };
    explicit ChooseImagesPopupView(Parts parts);

    const std::vector<Engine::Ref<ChooseImagesItem>>& Items() const { return _items; }
    Engine::Text* Description() const { return _textDescription.Get(); }
    Engine::RectTransform* Content() const { return _contentTransform.Get(); }
    // Whether the row list is still being built.
    bool IsUpdating() const { return _updateRoutine.IsRunning(); }

    // The sets of the record in the order the chooser lists them.
    static std::vector<DataPtr> SortAssetList(const ChooseImageAssets& assets);
    // Whether a set's row is shown under this configuration.
    static bool IsRowShown(const ChooseImageData& data, const GameConfigurationData& configuration);

    void OnReceiveMessage(const ChooseImageRewardedMessage& message) override;
    void OnReceiveMessage(const PurchasedMessage& message) override;
    void OnReceiveMessage(const SubscriptionMessage& message) override;

protected:
    void OnCreated() override;
    void OnTeardown() override;

private:
    // Stops a rebuild under way and starts one afresh.
    void RefreshAssetList();
    Engine::Routine UpdateAssetList();
    void DestroyItems();
    void CreateUnlockedPopup(const DataPtr& data);

    Engine::Ref<Engine::Text> _textDescription;
    RowTemplate _rowTemplate;
    Engine::Ref<Engine::RectTransform> _contentTransform;
    std::vector<Engine::Ref<ChooseImagesItem>> _items;
    Engine::RoutineHandle _updateRoutine;
};

} // namespace Vesk::Quillo
