#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/liveops/offers/triggers/EventOfferTrigger.h"
#include "game/liveops/offers/triggers/IHeroTrigger.h"
#include "game/model/records/core/Enums.h"
#include "game/modes/campaign/records/MenuHeroesAutofilledEvent.h"

namespace Kelvo {

class HeroManager;
class IMission;
class MultiplayerAutofillHeroesEvent;
class PlayerManager;
class PowerFightRelevantHeroesEvent;
namespace Alliances {
class AlliancePowerFightManager;
}  // namespace Alliances

namespace PVP {
class PlayerVsPlayerManager;
}  // namespace PVP

namespace Offers {
class HeroOfferTriggerExecutionTournament;
class OffersManager;
}  // namespace Offers

/// The trigger of a hero pack: when a mission dialog or the versus lobby finds no leader for the player, a locked
/// hero that would lead the mission or the day's versus line-up enters the hero offer tournament, unless the player
/// has bought enough hero packs or was offered one within the last days. Its score is the share of the enemies of
/// the hero's element. The power fight's heroes dialog lets a hero of any location in that the fight wants, scoring
/// in full when the fight's element is the hero's.
class HeroOfferTrigger : public EventOfferTrigger<MenuHeroesAutofilledEvent>, public IHeroTrigger {
public:
    static constexpr const char* kId = "heroOffer";
    struct TriggerData {
        int32_t purchaseLimit = 0;
        std::string location;
        std::string heroId;
        float days = 3.0f;

        /// The JSON parameter; throws for one that is no JSON object.
        static TriggerData Parse(const OfferTriggerInfo& info);
        /// The location names the mission's mode ("All" any mission, or none).
        bool LocationFits(const IMission* mission) const;
        /// The hero is still locked and would lead the mission where the location allows.
        bool IsForMission(const Hero* hero, const IMission* mission) const;
        /// The hero is still locked and fits the versus line-up where the location allows it.
        bool IsForMultiplayer(const Hero* hero, WeaponType weaponType) const;
        /// The hero is still locked, of the location "All", and wanted by the running power fight.
        bool IsForPowerFight(const Hero* hero, const Alliances::AlliancePowerFightManager* powerFight) const;
    };
    struct Collaborators {
        Engine::Ref<HeroManager> heroes;
        Engine::Ref<PlayerManager> players;
        Engine::Weak<Offers::OffersManager> offers;
        Engine::Ref<Offers::HeroOfferTriggerExecutionTournament> tournament;
        Engine::Ref<Alliances::AlliancePowerFightManager> powerFight;
        /// Whose day gives the versus enemies' elements.
        Engine::Ref<PVP::PlayerVsPlayerManager> versus;
    };

    HeroOfferTrigger(Tarnwick::Core::EventAggregator* aggregator, Collaborators collaborators,
                     Engine::Ref<PlayerDetailManager> playerDetail, const OfferTriggerInfo& info);
    ~HeroOfferTrigger() override;
    void Dispose() override;

    const Engine::Ref<Hero>& hero() const override { return m_Hero; }
    int32_t score() const override { return m_Score; }
    void ExecuteAsWinnerOfTournament() override;
    const TriggerData& data() const { return m_Data; }

private:
    using EnemyProbabilities = std::vector<std::pair<float, ElementType>>;

    void OnEvent(const Engine::Ref<MenuHeroesAutofilledEvent>& event) override;
    void OnVersusAutofill(const Engine::Ref<MultiplayerAutofillHeroesEvent>& event);
    void OnPowerFightHeroes(const Engine::Ref<PowerFightRelevantHeroesEvent>& event);
    /// The team found no leader and the pack may be offered now.
    bool MayCompete(const IHeroesDialogEvent& event) const;
    /// Enters the tournament, scored by the share of the enemies of the hero's element.
    void Compete(const EnemyProbabilities& enemies);
    void ResolveHero();
    /// Enough hero packs bought, or one offered too recently.
    bool IsHeldBack() const;
    /// A visible hero of that class can be unlocked at once: no need to sell one.
    bool CanUnlockOfClass(WeaponType weaponType) const;

    Collaborators m_Collaborators;
    TriggerData m_Data;
    int32_t m_MinPlayerLevel = 0;
    Engine::Ref<Hero> m_Hero;
    int32_t m_Score = 0;
    bool m_IsDisposed = false;
};

}  // namespace Kelvo
