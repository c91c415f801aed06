#pragma once
// The purchase-state record: the VIP plan, remove-ads, and the dates of the last daily VIP gift
// and of becoming VIP. Saves itself on every change and names the property that changed.
//
// A first record takes over what older versions of the game kept under separate keys of the
// store, then removes those keys (each only once its value has reached the new record).
#include "game/data/progress/Date.h"
#include "game/data/progress/PropertyChanged.h"
#include "game/data/progress/SubscriptionType.h"

#include "framework/serialization/PrefsData.h"

#include <memory>
#include <string_view>

namespace Vesk::Quillo {

class PurchasePrefsData : public Serialization::PrefsData {
public:
    QUILLO_TYPE_NAME("Vesk.Quillo.PurchasePrefsData")

    // The keys older versions kept.
    static constexpr std::string_view LegacyWeeklyKey = "SubscribeWeekly";
    static constexpr std::string_view LegacyMonthlyKey = "SubscribeMonthly";
    static constexpr std::string_view LegacySubscribedText = "Subscribe";
    static constexpr std::string_view LegacyLastRewardTimeKey = "PrefKeyLastRewardTime";
    static constexpr std::string_view LegacyRemoveAdsKey = "PrefKeyIsRemoveAdPurchased";

    PropertyChangedEvent PropertyChanged;

    PurchasePrefsData();

    Quillo::SubscriptionType SubscriptionType() const { return _subscriptionType; }
    void SetSubscriptionType(Quillo::SubscriptionType value);
    bool IsRemoveAds() const { return _isRemoveAds; }
    void SetIsRemoveAds(bool value);
    // Dates count as changed when another object is given, even one holding the same date.
    const std::shared_ptr<Date>& DailyDate() const { return _dailyDate; }
    void SetDailyDate(std::shared_ptr<Date> value);
    const std::shared_ptr<Date>& SubscriptionDate() const { return _subscriptionDate; }
    void SetSubscriptionDate(std::shared_ptr<Date> value);

    // Any plan but None; not stored.
    bool IsVIP() const { return _subscriptionType != Quillo::SubscriptionType::None; }

    // Stored values that name no plan or no real date are logged and replaced: no plan, and
    // 1 January of year 1.
    void OnReaded() override;

    template <class V> void Fields(V& v) {
        v("SubscriptionType", _subscriptionType);
        v("IsRemoveAds", _isRemoveAds);
        v("DailyDate", _dailyDate);
        v("SubscriptionDate", _subscriptionDate);
    }

protected:
    void OnReset() override;

private:
    void MigrateSubscription();
    void MigrateDailyDate();
    void MigrateRemoveAds();

    Quillo::SubscriptionType _subscriptionType = Quillo::SubscriptionType::None;
    bool _isRemoveAds = false;
    std::shared_ptr<Date> _dailyDate;
    std::shared_ptr<Date> _subscriptionDate;
};

} // namespace Vesk::Quillo
