/*
 * Turns the shop-side sources of a currency into shortcut locations. Each static GetLocations
 * takes a reward that stands for the wanted currency and returns the places that can give it, or
 * an empty list. The daily gold, growth fund and shop tab kinds pass a fixed look to their plain
 * base and keep no link to a manager, so whether they are listed is settled when the list is
 * built. The offer kind keeps its offer instead and reads name, title and time from it on each
 * call.
 */
#include "game/menu/shortcuts/currency/ShopCurrencyShortcutLocations.h"

#include <algorithm>
#include <utility>

#include "framework/gui/localization/LocalizationModule.h"
#include "game/liveops/dailygold/DailyGoldManager.h"
#include "game/liveops/growthfunds/GrowthFund.h"
#include "game/liveops/growthfunds/GrowthFundsData.h"
#include "game/liveops/growthfunds/GrowthFundsManager.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/liveops/offers/kinds/Offer.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/rewards/GameRewards.h"

namespace Kelvo {

KELVO_REGISTER(DailyGoldCurrencyShortcutLocation);
KELVO_REGISTER(GrowthFundCurrencyShortcutLocation);
KELVO_REGISTER(ShopTabCurrencyShortcutLocation);
KELVO_REGISTER(OfferCurrencyShortcutLocation);

std::vector<Engine::Ref<CurrencyShortcutLocation>> DailyGoldCurrencyShortcutLocation::GetLocations(
    const DailyGoldManager& dailyGold, Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
    const GameReward& specificReward) {
    const auto& data = dailyGold.data();
    // The reward's class alone tells the currency; its amount plays no part. The test for missing
    // data has to stay ahead of isPurchased(), which reads that data.
    if (!dynamic_cast<const GameRewardHard*>(&specificReward) || !data || data->isPurchased()) return {};
    return {Engine::New<DailyGoldCurrencyShortcutLocation>(std::move(localization))};
}

DailyGoldCurrencyShortcutLocation::DailyGoldCurrencyShortcutLocation(
    Engine::Ref<Tarnwick::Core::LocalizationModule> localization)
    : PlainCurrencyShortcutLocation(std::move(localization), {DAILY_GOLD, "kelvo-menu-shortcuts-daily-gold-icon",
                                                              &KelvoColors::greenDailyGoldShortcut, "ID_DailyGold"}) {}

std::vector<Engine::Ref<CurrencyShortcutLocation>> GrowthFundCurrencyShortcutLocation::GetLocations(
    const GrowthFundsManager& growthFunds, Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
    const GameReward& specificReward) {
    // Missing data and no running fund both end up as null here, so one test below covers the two.
    const auto fund = growthFunds.data() ? growthFunds.data()->currentFund() : nullptr;
    // A completed fund is dropped even when its tiers hold the reward. The null test comes first
    // because the other two read the fund.
    if (!fund || fund->isCompleted() || !fund->HasReward(specificReward)) return {};
    return {Engine::New<GrowthFundCurrencyShortcutLocation>(std::move(localization))};
}

GrowthFundCurrencyShortcutLocation::GrowthFundCurrencyShortcutLocation(
    Engine::Ref<Tarnwick::Core::LocalizationModule> localization)
    : PlainCurrencyShortcutLocation(std::move(localization),
                                    {GROWTH_FUND, "kelvo-menu-shortcuts-growth-fund-icon",
                                     &KelvoColors::purpleGrowthFundShortcut, "ID_GrowthFund"}) {}

std::vector<Engine::Ref<CurrencyShortcutLocation>> ShopTabCurrencyShortcutLocation::GetLocations(
    Engine::Ref<Tarnwick::Core::LocalizationModule> localization, const GameReward& specificReward) {
    // The flag passed on picks the look and is what isGoldStore() reports later.
    if (dynamic_cast<const GameRewardHard*>(&specificReward))
        return {Engine::New<ShopTabCurrencyShortcutLocation>(std::move(localization), true)};
    if (dynamic_cast<const GameRewardSoft*>(&specificReward))
        return {Engine::New<ShopTabCurrencyShortcutLocation>(std::move(localization), false)};
    return {};
}

namespace {
// A free function, because the look must be ready before the base constructor runs, when
// m_IsGoldStore is not yet set. For the same reason the constructor hands it the parameter and not
// the member.
PlainCurrencyShortcutLocation::Look ShopTabLook(bool isGoldStore) {
    if (isGoldStore)
        return {CurrencyShortcutLocation::GOLD_STORE, "kelvo-menu-shortcuts-gold-store-icon",
                &KelvoColors::azureGoldStoreShortcut, "ID_GoldShop"};
    return {CurrencyShortcutLocation::EXCHANGE, "kelvo-menu-shortcuts-exchange-icon",
            &KelvoColors::greenExchangeShortcut, "ID_Exchange"};
}
}  // namespace

ShopTabCurrencyShortcutLocation::ShopTabCurrencyShortcutLocation(
    Engine::Ref<Tarnwick::Core::LocalizationModule> localization, bool isGoldStore)
    : PlainCurrencyShortcutLocation(std::move(localization), ShopTabLook(isGoldStore)), m_IsGoldStore(isGoldStore) {}

std::vector<Engine::Ref<CurrencyShortcutLocation>> OfferCurrencyShortcutLocation::GetLocations(
    const Offers::OffersManager& offers, const GameReward& specificReward) {
    // Soonest to run out first; equal times keep the manager's order.
    using Key = std::pair<int32_t, size_t>;
    // The key is the remaining seconds, then the position among the non-null offers. Each time is
    // read once, so the sort works on values that cannot change under it. Offers with 500, 90 and
    // 90 seconds get the keys (500, 0), (90, 1) and (90, 2), and come out as second, third, first.
    std::vector<std::pair<Key, Engine::Ref<Offers::Offer>>> running;
    for (const auto& offer : offers.GetOffers())
        if (offer) running.push_back({{offer->remainingSeconds(), running.size()}, offer});
    // Only the keys are compared, never the offers. The position makes each key unique, so
    // std::sort need not be stable.
    std::sort(running.begin(), running.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Engine::Ref<CurrencyShortcutLocation>> locations;
    for (const auto& [order, offer] : running) {
        // The cap counts matches, not offers looked at. If five offers run and only the second
        // lacks the reward, the first, third and fourth are listed and the fifth is not asked.
        if (locations.size() >= kMostOffers) break;
        if (offer->HasReward(specificReward)) locations.push_back(Engine::New<OfferCurrencyShortcutLocation>(offer));
    }
    return locations;
}

OfferCurrencyShortcutLocation::OfferCurrencyShortcutLocation(Engine::Ref<Offers::Offer> offer)
    : m_Offer(std::move(offer)) {
    // All offer places share this number, so their order by time lives only in the order of the
    // returned list. A later sort by the number alone must be stable to keep it.
    SetSortingNumber(OFFER_OFFSET);
}

Engine::Color OfferCurrencyShortcutLocation::glowColor() const { return KelvoColors::azureGlow().WithAlpha(0.5f); }

std::string OfferCurrencyShortcutLocation::mainText() const { return m_Offer->offerName(); }

std::optional<std::string> OfferCurrencyShortcutLocation::Title(
    const Tarnwick::Core::LocalizationModule& localization) const {
    return m_Offer->Title(localization);
}

// Asked of the offer on each call, so it can differ from the value that ordered the list.
int32_t OfferCurrencyShortcutLocation::remainingSeconds() const { return m_Offer->remainingSeconds(); }

}  // namespace Kelvo
