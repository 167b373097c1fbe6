#include "game/menu/shortcuts/currency/ShopCurrencyShortcutLocations.h"

#include <algorithm>
#include <utility>

#include "framework/gui/localization/LocalizationModule.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/liveops/offers/kinds/Offer.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/rewards/GameRewards.h"

namespace Kelvo {

KELVO_REGISTER(ShopTabCurrencyShortcutLocation);
KELVO_REGISTER(OfferCurrencyShortcutLocation);

std::vector<Engine::Ref<CurrencyShortcutLocation>> ShopTabCurrencyShortcutLocation::GetLocations(
    Engine::Ref<Tarnwick::Core::LocalizationModule> localization, const GameReward& specificReward) {
    if (dynamic_cast<const GameRewardHard*>(&specificReward))
        return {Engine::New<ShopTabCurrencyShortcutLocation>(std::move(localization), true)};
    if (dynamic_cast<const GameRewardSoft*>(&specificReward))
        return {Engine::New<ShopTabCurrencyShortcutLocation>(std::move(localization), false)};
    return {};
}

ShopTabCurrencyShortcutLocation::ShopTabCurrencyShortcutLocation(
    Engine::Ref<Tarnwick::Core::LocalizationModule> localization, bool isGoldStore)
    : m_Localization(std::move(localization)), m_IsGoldStore(isGoldStore) {
    SetSortingNumber(isGoldStore ? GOLD_STORE : EXCHANGE);
}

Engine::Color ShopTabCurrencyShortcutLocation::glowColor() const {
    return m_IsGoldStore ? KelvoColors::azureGoldStoreShortcut() : KelvoColors::greenExchangeShortcut();
}

std::string ShopTabCurrencyShortcutLocation::spriteName() const {
    return m_IsGoldStore ? "kelvo-menu-shortcuts-gold-store-icon" : "kelvo-menu-shortcuts-exchange-icon";
}

std::string ShopTabCurrencyShortcutLocation::mainText() const {
    const char* id = m_IsGoldStore ? "ID_GoldShop" : "ID_Exchange";
    return m_Localization ? m_Localization->Localize(id) : std::string(id);
}

std::vector<Engine::Ref<CurrencyShortcutLocation>> OfferCurrencyShortcutLocation::GetLocations(
    const Offers::OffersManager& offers, const GameReward& specificReward) {
    // Soonest to run out first; equal times keep the manager's order.
    using Key = std::pair<int32_t, size_t>;
    std::vector<std::pair<Key, Engine::Ref<Offers::Offer>>> running;
    for (const auto& offer : offers.GetOffers())
        if (offer) running.push_back({{offer->remainingSeconds(), running.size()}, offer});
    std::sort(running.begin(), running.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Engine::Ref<CurrencyShortcutLocation>> locations;
    for (const auto& [order, offer] : running) {
        if (locations.size() >= kMostOffers) break;
        if (offer->HasReward(specificReward)) locations.push_back(Engine::New<OfferCurrencyShortcutLocation>(offer));
    }
    return locations;
}

OfferCurrencyShortcutLocation::OfferCurrencyShortcutLocation(Engine::Ref<Offers::Offer> offer)
    : m_Offer(std::move(offer)) {
    SetSortingNumber(OFFER_OFFSET);
}

Engine::Color OfferCurrencyShortcutLocation::glowColor() const { return KelvoColors::azureGlow().WithAlpha(0.5f); }

std::string OfferCurrencyShortcutLocation::mainText() const { return m_Offer->offerName(); }

std::optional<std::string> OfferCurrencyShortcutLocation::Title(
    const Tarnwick::Core::LocalizationModule& localization) const {
    return m_Offer->Title(localization);
}

int32_t OfferCurrencyShortcutLocation::remainingSeconds() const { return m_Offer->remainingSeconds(); }

}  // namespace Kelvo
