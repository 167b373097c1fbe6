#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/menu/shortcuts/currency/CurrencyShortcutLocation.h"

namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class DailyGoldManager;
class GameReward;
class GrowthFundsManager;
namespace Offers {
class Offer;
class OffersManager;
}  // namespace Offers

/// The daily gold pack, which gives gold each day once bought; listed for gold while it is not bought.
class DailyGoldCurrencyShortcutLocation : public PlainCurrencyShortcutLocation {
public:
    static void Describe(Engine::Type<DailyGoldCurrencyShortcutLocation>& type) {
        type.Name("Kelvo::DailyGoldCurrencyShortcutLocation").Base<PlainCurrencyShortcutLocation>();
    }
    static std::vector<Engine::Ref<CurrencyShortcutLocation>> GetLocations(
        const DailyGoldManager& dailyGold, Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
        const GameReward& specificReward);

    explicit DailyGoldCurrencyShortcutLocation(Engine::Ref<Tarnwick::Core::LocalizationModule> localization);
};

/// The growth fund now running, while it is not completed and one of its tiers gives the currency.
class GrowthFundCurrencyShortcutLocation : public PlainCurrencyShortcutLocation {
public:
    static void Describe(Engine::Type<GrowthFundCurrencyShortcutLocation>& type) {
        type.Name("Kelvo::GrowthFundCurrencyShortcutLocation").Base<PlainCurrencyShortcutLocation>();
    }
    static std::vector<Engine::Ref<CurrencyShortcutLocation>> GetLocations(
        const GrowthFundsManager& growthFunds, Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
        const GameReward& specificReward);

    explicit GrowthFundCurrencyShortcutLocation(Engine::Ref<Tarnwick::Core::LocalizationModule> localization);
};

/// A tab of the shop that always sells the currency: the exchange for Bucks, the gold shop for gold.
class ShopTabCurrencyShortcutLocation : public PlainCurrencyShortcutLocation {
public:
    static void Describe(Engine::Type<ShopTabCurrencyShortcutLocation>& type) {
        type.Name("Kelvo::ShopTabCurrencyShortcutLocation").Base<PlainCurrencyShortcutLocation>();
    }
    /// The gold shop for gold, the exchange for Bucks, none for another currency.
    static std::vector<Engine::Ref<CurrencyShortcutLocation>> GetLocations(
        Engine::Ref<Tarnwick::Core::LocalizationModule> localization, const GameReward& specificReward);

    ShopTabCurrencyShortcutLocation(Engine::Ref<Tarnwick::Core::LocalizationModule> localization, bool isGoldStore);

    /// The gold shop; else the exchange.
    bool isGoldStore() const { return m_IsGoldStore; }

private:
    bool m_IsGoldStore;
};

/// One of the three offers that run out soonest and give the currency.
class OfferCurrencyShortcutLocation : public CurrencyShortcutLocation {
public:
    static void Describe(Engine::Type<OfferCurrencyShortcutLocation>& type) {
        type.Name("Kelvo::OfferCurrencyShortcutLocation").Base<CurrencyShortcutLocation>();
    }
    static constexpr size_t kMostOffers = 3;
    static std::vector<Engine::Ref<CurrencyShortcutLocation>> GetLocations(const Offers::OffersManager& offers,
                                                                           const GameReward& specificReward);

    explicit OfferCurrencyShortcutLocation(Engine::Ref<Offers::Offer> offer);

    const Engine::Ref<Offers::Offer>& offer() const { return m_Offer; }
    Engine::Color glowColor() const override;
    std::string spriteName() const override { return "kelvo-menu-shortcuts-offers-icon"; }
    std::string mainText() const override;
    std::optional<std::string> Title(const Tarnwick::Core::LocalizationModule& localization) const override;
    bool hasExpireTime() const override { return true; }
    int32_t remainingSeconds() const override;

private:
    Engine::Ref<Offers::Offer> m_Offer;
};

}  // namespace Kelvo
