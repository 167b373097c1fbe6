#pragma once
#include <cstdint>
#include <string>

#include "game/liveops/offers/kinds/HeroOffer.h"

namespace Kelvo::Alliances {
class AlliancePowerFightManager;
}

namespace Kelvo::Offers {

/// The starter pack: one offer over two store offers side by side, a standard one with its hero and an exclusive
/// one with another hero and more currency. While the standard one can be bought the pack prices and looks as it
/// does, afterwards as the exclusive one; each hero is offered for the missions while its own offer can be bought.
class StarterPackOffer : public HeroOffer {
public:
    static constexpr const char* kType = "StarterPackOffer";
    static constexpr const char* kStandardId = "starterPack";
    StarterPackOffer(Engine::Ref<StoreOffer> standard, Engine::Ref<StoreOffer> exclusive,
                     std::vector<Engine::Ref<GameReward>> rewards, Engine::Ref<OffersManager> offersManager,
                     Engine::Ref<Alliances::AlliancePowerFightManager> powerFight);

    const Engine::Ref<StoreOffer>& standard() const { return offer(); }
    const Engine::Ref<StoreOffer>& exclusive() const { return m_Exclusive; }
    const Engine::Ref<Hero>& standardHero() const { return m_StandardHero; }
    const Engine::Ref<Hero>& exclusiveHero() const { return m_ExclusiveHero; }
    /// The store offer the pack stands for: the standard one while it can be bought, then the exclusive one.
    const StoreOffer& recordOffer() const;

    const std::string& offerName() const override;
    bool isValueLook() const override { return recordOffer().hasValueLook(); }
    int32_t valuePercent() const override { return recordOffer().valuePercent(); }
    bool isActive() const override { return offer()->isActive() || m_Exclusive->isActive(); }
    bool isInApP() const override { return recordOffer().isInApP(); }
    bool isProductInfoLoaded() const override { return recordOffer().isProductInfoLoaded(); }
    bool wasShowed() const override { return offer()->wasShowed() || m_Exclusive->wasShowed(); }
    std::string formattedPrice() const override { return recordOffer().formattedPrice(); }
    std::string previousFormattedPrice() const override { return recordOffer().previousFormattedPrice(); }
    float discount() const override { return recordOffer().discount(); }
    int32_t hardPrice() const override { return recordOffer().hardPrice(); }
    int32_t previousHardPrice() const override { return recordOffer().previousHardPrice(); }
    void SetShowed() override;
    bool IsCorrectOffer(const std::string& storeOfferId) const override {
        return offer()->id() == storeOfferId || m_Exclusive->id() == storeOfferId;
    }
    /// Either store offer's no-ads sticker while both can be bought, the record offer's afterwards.
    bool showNoAdsBanner() const override;
    /// A card of either store offer, bought out or not.
    bool HasCardReward(const std::string& cardId) const override;
    /// A reward of the kind among the store offers that can still be bought.
    bool HasReward(const GameReward& reward) const override;

    bool canAutoUnlockHero() const override { return false; }
    int32_t priority() const override { return 6; }
    bool IsForMission(const IMission* mission) const override { return static_cast<bool>(ForMission(mission)); }
    bool IsForMultiplayer(WeaponType weaponType) const override {
        return static_cast<bool>(ForMultiplayer(weaponType));
    }
    bool IsForPowerFight() const override;
    /// The standard hero when its offer can be bought and it fits, else the exclusive one on the same terms.
    Engine::Ref<Hero> ForMission(const IMission* mission) const override;
    Engine::Ref<Hero> ForMultiplayer(WeaponType weaponType) const override;

    /// The hero of the first hero card among the rewards; none without one, or when the roster lacks its hero.
    static Engine::Ref<Hero> FirstHeroOf(const std::vector<Engine::Ref<GameReward>>& rewards);
    static bool HasHeroCard(const std::vector<Engine::Ref<GameReward>>& rewards);

private:
    Engine::Ref<StoreOffer> m_Exclusive;
    Engine::Ref<Hero> m_StandardHero;
    Engine::Ref<Hero> m_ExclusiveHero;
    Engine::Ref<Alliances::AlliancePowerFightManager> m_PowerFight;
    Engine::Weak<OffersManager> m_OffersManager;
};

}  // namespace Kelvo::Offers
