/*
 * Turns purchase, shop and crate events into analytics events. The constructor registers one
 * handler for each kind of event, and each handler picks the fields to send and publishes them.
 * The three crate actions differ in what they carry, so they are first brought into one Crate
 * record and then share CrateOpened. A store purchase goes through the purchase event and then
 * through a look at the purchase counter, which must already include that purchase.
 */
#include "game/analytics/game/PurchaseAnalytics.h"

#include "engine/data/Json.h"
#include "framework/server/purchases/IBillingService.h"
#include "game/analytics/AnalyticsBase.h"
#include "game/analytics/AnalyticsEventFormating.h"
#include "game/analytics/GeneralEventAnalytics.h"
#include "game/menu/shop/ShopAccessed.h"
#include "game/model/data/core/AnalyticsData.h"
#include "game/model/rewards/CrateReward.h"
#include "game/model/rewards/GameReward.h"
#include "game/start/server/purchases/StorePurchaseActions.h"

namespace Kelvo {

namespace {

using GeneralEventAnalytics::GeneralSessionAnalyticsData;

// Sends the flag as a capitalised word, so the value travels as text and not as a boolean.
const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

// Product and metadata may each be missing. A purchase with neither still gives all three fields,
// with price 0 and the text "null" as localized price.
AnalyticPairs PurchaseValues(const IInApplicationPurchaseAction& purchase) {
    const auto& product = purchase.product();
    // The conditional yields a temporary, which the const reference keeps alive until the function
    // returns.
    const auto& metadata = product ? product->metadata : nullptr;
    return {{"inapp_id", purchase.inappId().empty() ? std::string("null") : purchase.inappId()},
            {"price", metadata ? static_cast<float>(metadata->localizedPrice) : 0.0f},
            {"localized_price", metadata ? metadata->localizedPriceString : std::string("null")}};
}

// A guaranteed crate of type "gold" becomes "bonus_gold"; otherwise the type goes out as it is.
std::string BonusPrefixed(const std::string& crateType, bool guaranteed) {
    return guaranteed ? "bonus_" + crateType : crateType;
}

}  // namespace

PurchaseAnalytics::PurchaseAnalytics(Tarnwick::Core::EventAggregator& events, Engine::Ref<PlayerManager> playerManager,
                                     Engine::Ref<AnalyticsData> data)
    : AnalyticsSource(events, std::move(playerManager)), m_Data(std::move(data)) {
    On<IInApplicationPurchaseAction>([this](const IInApplicationPurchaseAction& purchase) {
        // A failed purchase, or one that is not in-app, sends nothing and never reaches the
        // counter check.
        if (!purchase.isSuccess() || !purchase.isInApp()) return;
        Publish<GeneralSessionAnalyticsData>("inapp_purchase", PurchaseValues(purchase),
                                             AnalyticSites::Vantor | AnalyticSites::Firebase);
        // Comes second, so "inapp_purchase" is published before a "first_purchase" or
        // "second_purchase" for the same product.
        CheckPurchasesCount(purchase.inappId());
    });
    On<ShopAccessed>([this](const ShopAccessed& accessed) {
        Publish<GeneralSessionAnalyticsData>(
            "store_visit",
            AnalyticPairs{
                {"tab", accessed.currentTab},
                {"entry_route", Engine::TypeOf<ShopAccessFrom>().EnumName(static_cast<int64_t>(accessed.accessFrom))}});
    });
    // A bought crate is neither free nor a star crate; it is the one kind here that carries real
    // costs and an amount.
    OnSuccess<BuyCrateAction>([this](const BuyCrateAction& action) {
        CrateOpened({BonusPrefixed(action.crateType, action.containsGuaranteedCrate), false, action.softSpent,
                     action.hardSpent, false, action.amount},
                    action.crateRewards);
    });
    // The star crate takes its id ready-made from the action, without the bonus prefix, and costs
    // nothing.
    OnSuccess<ClaimDistrictCrateAction>([this](const ClaimDistrictCrateAction& action) {
        CrateOpened({action.analyticCrateType, false, 0, 0, true, 1}, action.crateRewards);
    });
    OnSuccess<ClaimFreeCrateAction>([this](const ClaimFreeCrateAction& action) {
        CrateOpened({BonusPrefixed(action.crateType, action.isGuaranteedCrate), true, 0, 0, false, 1},
                    action.crateRewards);
    });
}

void PurchaseAnalytics::CheckPurchasesCount(const std::string& inappId) {
    // The store's purchase flows count the purchase before it goes to the server.
    const int32_t count = m_Data ? m_Data->purchasesCount() : 0;
    // Counts 1 and 2 are the milestones. A count of 3 sends nothing, and neither does the 0 used
    // when there is no analytics data.
    if (count != 1 && count != 2) return;
    Publish<GeneralSessionAnalyticsData>(count == 1 ? "first_purchase" : "second_purchase",
                                         AnalyticPairs{{"inapp_id", inappId}});
}

void PurchaseAnalytics::CrateOpened(const Crate& crate, const CrateRewards& crateRewards) {
    std::vector<Engine::Ref<GameReward>> rewards;
    // A null list gives an empty one, and entries without a game reward are skipped, so the
    // formatter receives no null rewards.
    if (crateRewards)
        for (const auto& reward : *crateRewards)
            if (reward && reward->gameReward) rewards.push_back(reward->gameReward);
    const AnalyticPairs formatted = AnalyticsEventFormating::GetRewardsFormattedData(rewards);
    AnalyticPairs values{{"crate_id", crate.id},
                         {"free", TrueOrFalse(crate.free)},
                         {"soft_spent", crate.softSpent},
                         {"hard_spent", crate.hardSpent},
                         {"star_crate", TrueOrFalse(crate.starCrate)},
                         {"amount", crate.amount}};
    // Caps the pairs copied into this one event. The fixed fields come first and are not counted
    // against the limit.
    const size_t kept = std::min(formatted.size(), AnalyticsBase::kMaxRewards);
    values.insert(values.end(), formatted.begin(), formatted.begin() + static_cast<std::ptrdiff_t>(kept));
    if (formatted.size() > AnalyticsBase::kMaxRewards)
        Engine::Log::Warning("Analytics Couldn't fit rewards to crate_opened event: rewards amount = {}/15",
                             formatted.size());
    // The values are moved away here, so the events below build on the crate and the formatted
    // rewards instead.
    Publish<GeneralSessionAnalyticsData>("crate_opened", std::move(values));
    Publish<GeneralSessionAnalyticsData>(
        "crate_open", AnalyticPairs{{"player_level", PlayerLevel()}, {"crate_id", crate.id}}, AnalyticSites::Vantor);
    // Gets the full formatted list, including the pairs that did not fit above.
    SentRewardsEvent("crate_opened", formatted);
}

}  // namespace Kelvo
