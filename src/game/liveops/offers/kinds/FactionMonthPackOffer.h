#pragma once
#include "game/liveops/offers/kinds/HeroOffer.h"

namespace Kelvo::Alliances {
class AlliancePowerFightManager;
}

namespace Kelvo::Offers {

/// The pack of a faction's month, fired when the month's event is first presented: its name carries the faction,
/// and its hero is the one of its first hero card, offered while the pack can be bought.
class FactionMonthPackOffer : public HeroOffer {
public:
    static constexpr const char* kType = "FactionMonthPackOffer";
    /// The faction is the one of the offer's faction-month trigger; none, logged, without one.
    FactionMonthPackOffer(Engine::Ref<StoreOffer> offer, std::vector<Engine::Ref<GameReward>> rewards,
                          Engine::Ref<OffersManager> offersManager,
                          Engine::Ref<Alliances::AlliancePowerFightManager> powerFight);

    Faction faction() const override { return m_Faction; }
    bool showEventHeroInRecord() const override { return true; }
    std::string Title(const Tarnwick::Core::LocalizationModule& localization) const override;
    bool canAutoUnlockHero() const override { return false; }
    int32_t priority() const override { return 5; }
    bool IsForMission(const IMission* mission) const override;
    bool IsForMultiplayer(WeaponType weaponType) const override;
    bool IsForPowerFight() const override;

private:
    /// The faction's translated name; empty without a faction or its preset.
    std::string FactionName(const Tarnwick::Core::LocalizationModule& localization) const;

    Engine::Ref<Alliances::AlliancePowerFightManager> m_PowerFight;
    Faction m_Faction = Faction::None;
};

}  // namespace Kelvo::Offers
