/*
 * Keeps the purchase record in step with the store and fills a fresh one from older keys. Setters
 * go through ChangeProperty, which notifies and saves the whole record on a change. OnReset runs
 * the migrations, each of which reads an old key, stores its value and then deletes the key.
 * OnReaded checks what was loaded and replaces unusable values through the same setters, so
 * corrections are saved too.
 */
#include "game/data/progress/PurchasePrefsData.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <charconv>
#include <optional>
#include <string>

namespace Vesk::Quillo {

namespace {

using Serialization::DataStorageError;
using Serialization::JsonPrefs;

// The stored text of an older key, or nothing when it is absent or the store fails (logged).
std::optional<std::string> ReadLegacy(std::string_view key) {
    try {
        auto& storage = JsonPrefs::Storage();
        if (!storage.HasKey(key)) return std::nullopt;
        return storage.Read(key);
    } catch (const DataStorageError& error) {
        Engine::Log::Warning(Engine::Format("{0} could not read the old key {1}: {2}",
                                            PurchasePrefsData::FullTypeName(), key, error.what()));
        return std::nullopt;
    }
}

// A failed delete is only logged: the value has been dealt with by then, so the caller has nothing
// to undo.
void DeleteLegacy(std::string_view key) {
    try {
        JsonPrefs::Storage().Delete(key);
    } catch (const DataStorageError& error) {
        Engine::Log::Warning(Engine::Format("{0} could not delete the old key {1}: {2}",
                                            PurchasePrefsData::FullTypeName(), key, error.what()));
    }
}

} // namespace

// Both dates start as objects of their own, so a new record holds no null date.
PurchasePrefsData::PurchasePrefsData()
    : _dailyDate(std::make_shared<Date>()), _subscriptionDate(std::make_shared<Date>()) {}

void PurchasePrefsData::SetSubscriptionType(Quillo::SubscriptionType value) {
    ChangeProperty(*this, _subscriptionType, value, "SubscriptionType");
}

void PurchasePrefsData::SetIsRemoveAds(bool value) {
    ChangeProperty(*this, _isRemoveAds, value, "IsRemoveAds");
}

void PurchasePrefsData::SetDailyDate(std::shared_ptr<Date> value) {
    ChangeProperty(*this, _dailyDate, std::move(value), "DailyDate");
}

void PurchasePrefsData::SetSubscriptionDate(std::shared_ptr<Date> value) {
    ChangeProperty(*this, _subscriptionDate, std::move(value), "SubscriptionDate");
}

// Each step saves the whole record by itself, so an interruption between steps keeps what was
// already taken over.
void PurchasePrefsData::OnReset() {
    MigrateSubscription();
    MigrateDailyDate();
    SetSubscriptionDate(std::make_shared<Date>());
    MigrateRemoveAds();
}

// An old key is deleted only after its value reached the store in the new record, so a failed
// save leaves it for the next run to take over again.
void PurchasePrefsData::MigrateSubscription() {
    // Weekly is tried before monthly and the first key holding the subscribed text decides; if
    // both hold it, the plan is Weekly and the monthly key is not read.
    for (auto [key, plan] : {std::pair{LegacyWeeklyKey, Quillo::SubscriptionType::Weekly},
                             std::pair{LegacyMonthlyKey, Quillo::SubscriptionType::Monthly}}) {
        std::optional<std::string> text = ReadLegacy(key);
        if (!text || *text != LegacySubscribedText) continue;
        if (ChangeProperty(*this, _subscriptionType, plan, "SubscriptionType")) DeleteLegacy(key);
        return;
    }
    SetSubscriptionType(Quillo::SubscriptionType::None);
}

void PurchasePrefsData::MigrateDailyDate() {
    std::optional<std::string> text = ReadLegacy(LegacyLastRewardTimeKey);
    // Missing text and unreadable text both end as a default Date, but only the unreadable one is
    // logged.
    std::optional<Date> parsed = text ? Date::Parse(*text) : std::nullopt;
    if (text && !parsed)
        Engine::Log::Warning(
            Engine::Format("{0}: the old {1} \"{2}\" is no date; the daily gift starts afresh.",
                           FullTypeName(), LegacyLastRewardTimeKey, *text));
    // The date is always a new object and therefore always counts as changed, so saved tells just
    // whether the store took it. An unreadable old date is also deleted once the default is saved.
    bool saved =
        ChangeProperty(*this, _dailyDate, std::make_shared<Date>(parsed.value_or(Date())), "DailyDate");
    if (text && saved) DeleteLegacy(LegacyLastRewardTimeKey);
}

void PurchasePrefsData::MigrateRemoveAds() {
    std::optional<std::string> text = ReadLegacy(LegacyRemoveAdsKey);
    if (!text) {
        SetIsRemoveAds(false);
        return;
    }
    int value = 0;
    // The end is checked too, because "1x" would otherwise pass as 1.
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size()) {
        Engine::Log::Warning(Engine::Format("{0}: the old {1} \"{2}\" is no number; ads are not removed.",
                                            FullTypeName(), LegacyRemoveAdsKey, *text));
        value = 0;
    }
    // Only 1 means bought: "1" gives true, while "0", "2" and text that is no number give false.
    bool removeAds = value == 1;
    // Unchanged (false) needs no save before the key goes.
    if (ChangeProperty(*this, _isRemoveAds, removeAds, "IsRemoveAds") || !removeAds)
        DeleteLegacy(LegacyRemoveAdsKey);
}

// The enum is checked after reading because a stored number can lie outside the named plans, and
// IsVIP would take any such value for a plan.
void PurchasePrefsData::OnReaded() {
    if (!Engine::IsEnumDefined(_subscriptionType)) {
        Engine::Log::Warning(Engine::Format("{0}: stored SubscriptionType {1} names no plan; read as None.",
                                            FullTypeName(), Engine::ToUnderlying(_subscriptionType)));
        SetSubscriptionType(Quillo::SubscriptionType::None);
    }
    // A null date fails the check like an invalid one. The setter is passed in so that the
    // replacement is announced and saved under the right property.
    auto checkDate = [this](const std::shared_ptr<Date>& date, std::string_view name, auto setter) {
        if (date && date->IsValid()) return;
        Engine::Log::Warning(
            Engine::Format("{0}: stored {1} is no date; read as 1 January of year 1.", FullTypeName(), name));
        (this->*setter)(std::make_shared<Date>());
    };
    checkDate(_dailyDate, "DailyDate", &PurchasePrefsData::SetDailyDate);
    checkDate(_subscriptionDate, "SubscriptionDate", &PurchasePrefsData::SetSubscriptionDate);
}

} // namespace Vesk::Quillo
