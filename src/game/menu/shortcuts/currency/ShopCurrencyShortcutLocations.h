#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/menu/shortcuts/currency/CurrencyShortcutLocation.h"

namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class GameReward;
namespace Offers {
class Offer;
class OffersManager;
}  // namespace Offers

/// A tab of the shop that always sells the currency: the exchange for Bucks, the gold shop for gold.
class ShopTabCurrencyShortcutLocation : public CurrencyShortcutLocation {
public:
    static void Describe(Engine::Type<ShopTabCurrencyShortcutLocation>& type) {
        type.Name("Kelvo::ShopTabCurrencyShortcutLocation").Base<CurrencyShortcutLocation>();
    }
    /// The gold shop for gold, the exchange for Bucks, none for another currency.
    static std::vector<Engine::Ref<CurrencyShortcutLocation>> GetLocations(
        Engine::Ref<Tarnwick::Core::LocalizationModule> localization, const GameReward& specificReward);

    ShopTabCurrencyShortcutLocation(Engine::Ref<Tarnwick::Core::LocalizationModule> localization, bool isGoldStore);

    /// The gold shop; else the exchange.
    bool isGoldStore() const { return m_IsGoldStore; }
    Engine::Color glowColor() const override;
    std::string spriteName() const override;
    std::string mainText() const override;

private:
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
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
