#pragma once
#include <cstdint>
#include <string>

#include "game/liveops/offers/triggers/IHeroTrigger.h"
#include "game/liveops/offers/triggers/OfferTriggerBase.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

class HeroManager;
class IMission;

namespace Offers {
class HeroOfferTriggerExecutionTournament;
}
namespace RegularEvents {
class EventsManager;
class RegularEvent;
}  // namespace RegularEvents

/// The trigger of a live event's hero pack: when the player claims the event's tiers past the trigger's tier
/// while the event's hero is still locked, it enters the hero offer tournament. Its score, fixed, outranks every
/// hero offer of the same minimum level.
class EventHeroTrigger : public OfferTriggerBase, public IHeroTrigger {
public:
    static constexpr const char* kId = "EventHeroPack";
    /// Above the largest share of enemies a hero offer can score.
    static constexpr int32_t kScoreOverHeroOffers = 101;
    struct TriggerData {
        std::string eventId;
        std::string heroId;
        int32_t tier = 0;

        /// The JSON parameter; throws for one that is no JSON object.
        static TriggerData Parse(const OfferTriggerInfo& info);
    };
    struct Collaborators {
        Engine::Ref<RegularEvents::EventsManager> events;
        Engine::Ref<HeroManager> heroes;
        Engine::Ref<Offers::HeroOfferTriggerExecutionTournament> tournament;
    };

    EventHeroTrigger(Collaborators collaborators, Engine::Ref<PlayerDetailManager> playerDetail,
                     const OfferTriggerInfo& info);
    ~EventHeroTrigger() override;
    void Dispose() override;

    const Engine::Ref<Hero>& hero() const override { return m_Hero; }
    int32_t score() const override { return m_Score; }
    void ExecuteAsWinnerOfTournament() override;
    const TriggerData& data() const { return m_Data; }
    /// The hero is still locked and would lead the mission (any mission, or none).
    bool IsForMission(const IMission* mission) const { return LockedHeroFitsMission(m_Hero.get(), mission); }
    /// The hero is still locked and fits the versus line-up.
    bool IsForMultiplayer(WeaponType weaponType) const { return LockedHeroFitsVersus(m_Hero.get(), weaponType); }
    /// The same answers for a hero of the trigger's parameter, as the event hero packs give them.
    static bool LockedHeroFitsMission(const Hero* hero, const IMission* mission);
    static bool LockedHeroFitsVersus(const Hero* hero, WeaponType weaponType);

private:
    void OnTiersClaimed(Engine::Ref<RegularEvents::RegularEvent> event, int32_t lowest, int32_t highest);
    void ResolveHero();

    Collaborators m_Collaborators;
    TriggerData m_Data;
    Engine::Ref<Hero> m_Hero;
    int32_t m_Score = 0;
    bool m_IsDisposed = false;
};

}  // namespace Kelvo
