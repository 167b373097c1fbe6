#pragma once
#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "game/liveops/offers/kinds/Offer.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {
class Hero;
class IMission;
namespace Alliances {
class AlliancePowerFightManager;
}
}  // namespace Kelvo

namespace Kelvo::Offers {

/// An offer built around a hero: the mission dialogs, the versus line-up and the power fight ask for the one whose
/// hero would fit, the highest `priority` first.
class HeroOffer : public Offer {
public:
    using Offer::Offer;

    const Engine::Ref<Hero>& hero() const { return m_Hero; }
    /// Another offer firing for the same hero ends this one.
    virtual bool canBeExpiredByOtherOfferTriggering() const { return false; }
    /// Bought, it unlocks its hero at once.
    virtual bool canAutoUnlockHero() const { return true; }
    virtual int32_t priority() const = 0;
    virtual bool IsForMission(const IMission* mission) const = 0;
    virtual bool IsForMultiplayer(WeaponType weaponType) const = 0;
    virtual bool IsForPowerFight() const = 0;
    /// The hero offered for the mission; the starter pack's depends on which of its two offers can be bought.
    virtual Engine::Ref<Hero> ForMission(const IMission* mission) const {
        return IsForMission(mission) ? m_Hero : nullptr;
    }
    virtual Engine::Ref<Hero> ForMultiplayer(WeaponType weaponType) const {
        return IsForMultiplayer(weaponType) ? m_Hero : nullptr;
    }
    bool IsOffer(const std::string& checkOfferId) const { return offer()->id() == checkOfferId; }
    Engine::Ref<Hero> GetAutoUnlockHero(const std::string&) const { return m_Hero; }

    /// The hero can lead the mission: of its leader's class, of its required tier in the campaign, of its element
    /// in a daily operation.
    static bool FitsMission(const Hero& hero, const IMission& mission);
    /// Every class of the hero is among the versus line-up's.
    static bool FitsVersus(const Hero& hero, WeaponType weaponType);
    /// The alliance's power fight is running and wants the hero.
    static bool FitsPowerFight(const Hero& hero, const Alliances::AlliancePowerFightManager* powerFight);

protected:
    void SetHero(Engine::Ref<Hero> hero) { m_Hero = std::move(hero); }

    /// The parameter of the store offer's first trigger of that id, read by `Data::Parse`; none, logged with the
    /// kind's name, when the offer lists no such trigger or its parameter cannot be read.
    template <class Data>
    static std::optional<Data> FirstTrigger(const StoreOffer& offer, const std::string& id, const char* kind) {
        const auto& triggers = offer.triggers();
        const auto trigger = std::ranges::find(triggers, id, &OfferTriggerInfo::id);
        try {
            if (trigger != triggers.end()) return Data::Parse(*trigger);
        } catch (const std::exception& error) {
            Engine::Log::Error("Offers {} {}: {}", kind, offer.id(), error.what());
        }
        Engine::Log::Error("Offers {} {} is missing trigger!", kind, offer.id());
        return std::nullopt;
    }
    /// The record's stripe of a pack whose trigger names its hero: the hero's element colour at the preset stripe's
    /// opacity; the preset's without a hero, clear without the trigger.
    Engine::Color HeroStripeColor(bool hasTrigger) const;
    /// The record's rays of such a pack: the hero's element colour, with the same fall-backs.
    Engine::Color HeroSunburstColor(bool hasTrigger) const;

private:
    Engine::Ref<Hero> m_Hero;
};

}  // namespace Kelvo::Offers
