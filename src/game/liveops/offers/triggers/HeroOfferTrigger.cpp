/*
 * Enters a locked hero into the hero offer tournament when one of three dialog events allows an
 * offer, and tries the offer once the trigger wins. Each handler runs MayCompete, then a fit test
 * of TriggerData, and ends in Compete, which sets the score. MayCompete has to come first, because
 * later steps dereference the heroes and the tournament it checks. The hero may still be empty
 * when an event arrives; the fit tests turn that away before Compete reads its element.
 */
#include "game/liveops/offers/triggers/HeroOfferTrigger.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/liveops/offers/HeroOfferTriggerExecutionTournament.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/liveops/offers/kinds/HeroOffer.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/modes/arena/ArenaMission.h"
#include "game/modes/arena/HolidayArenaMission.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/missions/IMission.h"
#include "game/modes/versus/PlayerVsPlayerManager.h"
#include "game/modes/versus/gui/MultiplayerAutofillHeroesEvent.h"
#include "game/modes/zones/daily-ops/DailyOpMission.h"
#include "game/modes/zones/dark-zone/DarkZoneMission.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightData.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightManager.h"
#include "game/social/alliances/activities/powerfight/PowerFightRelevantHeroesEvent.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

namespace {

constexpr int64_t kSecondsPerDay = 86400;

// Takes whole numbers as well as fractions, so 3 and 3.0 read alike. A missing or null member
// gives the fallback; any other kind throws, which also fails the trigger's construction through
// Parse.
float FloatMember(const Engine::Json& data, const char* key, float fallback) {
    const Engine::Json* value = data.Find(key);
    if (!value || value->IsNull()) return fallback;
    if (value->kind() == Engine::JsonKind::Int) return static_cast<float>(value->AsInt());
    if (value->kind() == Engine::JsonKind::Float) return static_cast<float>(value->AsFloat());
    throw std::runtime_error(std::string("\"") + key + "\" is no number");
}

}  // namespace

HeroOfferTrigger::TriggerData HeroOfferTrigger::TriggerData::Parse(const OfferTriggerInfo& info) {
    const Engine::Json json = JsonParameter(info);
    return TriggerData{IntMember(json, "purchaseLimit"), TextMember(json, "location"), TextMember(json, "heroId"),
                       FloatMember(json, "days", 3.0f)};
}

// Names are compared exactly, and an unknown one fits nothing. The versus names accepted by
// IsForMultiplayer fit no mission here, so such a trigger ignores the mission dialogs.
bool HeroOfferTrigger::TriggerData::LocationFits(const IMission* mission) const {
    if (location == "All") return true;
    if (!mission) return false;
    if (location == "Arena") return dynamic_cast<const ArenaMission*>(mission) != nullptr;
    if (location == "Campaign") return dynamic_cast<const CampaignMission*>(mission) != nullptr;
    if (location == "DailyOps") return dynamic_cast<const DailyOpMission*>(mission) != nullptr;
    if (location == "DarkZone") return dynamic_cast<const DarkZoneMission*>(mission) != nullptr;
    if (location == "HolidayArena") return dynamic_cast<const HolidayArena::HolidayArenaMission*>(mission) != nullptr;
    return false;
}

bool HeroOfferTrigger::TriggerData::IsForMission(const Hero* hero, const IMission* mission) const {
    if (!hero || !LocationFits(mission) || !hero->isLockedHero()) return false;
    return !mission || Offers::HeroOffer::FitsMission(*hero, *mission);
}

bool HeroOfferTrigger::TriggerData::IsForMultiplayer(const Hero* hero, WeaponType weaponType) const {
    if (!hero) return false;
    if (location != "All" && location != "Multiplayer" && location != "PVP" && location != "Versus") return false;
    return hero->isLockedHero() && Offers::HeroOffer::FitsVersus(*hero, weaponType);
}

bool HeroOfferTrigger::TriggerData::IsForPowerFight(const Hero* hero,
                                                    const Alliances::AlliancePowerFightManager* powerFight) const {
    return hero && location == "All" && hero->isLockedHero() && Offers::HeroOffer::FitsPowerFight(*hero, powerFight);
}

// The base class already listens for the mission dialogs; the power fight and versus events are
// added here and end with the same subscriptions.
HeroOfferTrigger::HeroOfferTrigger(Tarnwick::Core::EventAggregator* aggregator, Collaborators collaborators,
                                   Engine::Ref<PlayerDetailManager> playerDetail, const OfferTriggerInfo& info)
    : EventOfferTrigger(aggregator, std::move(playerDetail), info),
      m_Collaborators(std::move(collaborators)),
      m_Data(TriggerData::Parse(info)),
      m_MinPlayerLevel(info.minPlayerLevel) {
    Listen<PowerFightRelevantHeroesEvent>(
        [this](const Engine::Ref<PowerFightRelevantHeroesEvent>& event) { OnPowerFightHeroes(event); });
    Listen<MultiplayerAutofillHeroesEvent>(
        [this](const Engine::Ref<MultiplayerAutofillHeroesEvent>& event) { OnVersusAutofill(event); });
    const auto& heroes = m_Collaborators.heroes;
    if (!heroes) return;
    if (heroes->heroesAreCreated())
        ResolveHero();
    else
        heroes->HeroesCreated.Add(this, &HeroOfferTrigger::ResolveHero);
}

HeroOfferTrigger::~HeroOfferTrigger() { Dispose(); }

void HeroOfferTrigger::Dispose() {
    // An entry may still stand in the tournament after disposal; the flag keeps its win from
    // firing the offer.
    m_IsDisposed = true;
    EventOfferTrigger::Dispose();
    if (m_Collaborators.heroes) m_Collaborators.heroes->HeroesCreated.RemoveAll(this);
}

void HeroOfferTrigger::ResolveHero() {
    m_Collaborators.heroes->HeroesCreated.RemoveAll(this);
    if (!m_Hero) m_Hero = m_Collaborators.heroes->FindHero(m_Data.heroId);
}

// Both tests count config hero packs across all offers, not just this trigger's. For 3 days the
// wait is 259200 seconds: after an offer at 1000000 the trigger is held back until the clock
// reaches 1259200, and is free from that second on.
bool HeroOfferTrigger::IsHeldBack() const {
    const auto offers = m_Collaborators.offers.Lock();
    const auto isConfigHeroPack = [](const IOfferBuilder& builder) {
        return Offers::OffersFactory::IsConfigHeroPack(builder.type());
    };
    // Without the offers, no hero pack was bought or offered.
    const int32_t bought = offers ? offers->GetAllOffersBoughtTime(isConfigHeroPack) : 0;
    // A limit of 0 holds the trigger back from the start, as 0 bought already meets it.
    if (bought >= m_Data.purchaseLimit) return true;
    const int64_t last = offers ? offers->GetLastTriggeredOfferFromAllOffers(isConfigHeroPack) : 0;
    const auto& players = m_Collaborators.players;
    // Without a server time the clock reads 0, so an earlier offer keeps holding the trigger back
    // for a wait of zero or more days.
    const int64_t now = players && players->serverTime()
                            ? static_cast<int64_t>(std::floor(players->serverTime()->currentTimeStamp()))
                            : 0;
    // Whole seconds of the days, as the product of a float truncates.
    return last >= 1 && now - static_cast<int64_t>(m_Data.days * static_cast<float>(kSecondsPerDay)) < last;
}

// Dereferences the heroes unchecked, so call it only after MayCompete has passed.
bool HeroOfferTrigger::CanUnlockOfClass(WeaponType weaponType) const {
    for (const auto& hero : m_Collaborators.heroes->visibleHeroes())
        if (hero->classType() == weaponType && hero->canBeUnlocked()) return true;
    return false;
}

bool HeroOfferTrigger::MayCompete(const IHeroesDialogEvent& event) const {
    // A fired trigger competes no more: it would win again and again over the others of its hero.
    return !didTrigger() && event.canShowOffer() && IsReady() && m_Collaborators.heroes && m_Collaborators.tournament &&
           !IsHeldBack();
}

// The first entry of the hero's element counts; with none, or an empty list, the share stays 0 and
// the score is the minimum level alone.
void HeroOfferTrigger::Compete(const EnemyProbabilities& enemies) {
    float share = 0.0f;
    for (const auto& [probability, element] : enemies)
        if (element == m_Hero->damageType()) {
            share = probability;
            break;
        }
    // A share of 0.25 at minimum level 10 scores 35. It is stored before the entry because the
    // tournament receives this trigger, whose score() returns the stored value.
    m_Score = static_cast<int32_t>(std::floor(100.0f * share)) + m_MinPlayerLevel;
    m_Collaborators.tournament->AddTrigger(Engine::Weak<Engine::Object>(this), this);
}

void HeroOfferTrigger::OnEvent(const Engine::Ref<MenuHeroesAutofilledEvent>& event) {
    if (!MayCompete(*event)) return;
    const auto& mission = event->mission();
    if (!m_Data.IsForMission(m_Hero.get(), mission.get())) return;
    // Without a mission there is no leader class to test, so the check is skipped and the trigger
    // competes with no enemies.
    if (mission && CanUnlockOfClass(mission->leaderType())) return;
    Compete(mission ? mission->enemyProbabilities() : EnemyProbabilities{});
}

void HeroOfferTrigger::OnVersusAutofill(const Engine::Ref<MultiplayerAutofillHeroesEvent>& event) {
    if (!MayCompete(*event)) return;
    if (!m_Data.IsForMultiplayer(m_Hero.get(), event->leaderType()) || CanUnlockOfClass(event->leaderType())) return;
    const auto& versus = m_Collaborators.versus;
    // Missing versus data does not bar the entry; it only leaves the score at the minimum level.
    Compete(versus && versus->data() ? versus->data()->enemyProbabilities() : EnemyProbabilities{});
}

void HeroOfferTrigger::OnPowerFightHeroes(const Engine::Ref<PowerFightRelevantHeroesEvent>& event) {
    const auto& powerFight = m_Collaborators.powerFight;
    // Unlike the other two handlers, this one does not ask whether a hero of the class could be
    // unlocked.
    if (!MayCompete(*event) || !m_Data.IsForPowerFight(m_Hero.get(), powerFight.get())) return;
    // The fight's one element, if it has one, is all its enemies.
    const auto& fight = powerFight->data();
    const bool element = fight && fight->element() != ElementType::None;
    // At minimum level 10, a hero of the fight's element scores 110; one of another element, or in
    // a fight without one, scores 10.
    Compete(element ? EnemyProbabilities{{1.0f, fight->element()}} : EnemyProbabilities{});
}

void HeroOfferTrigger::ExecuteAsWinnerOfTournament() {
    if (m_IsDisposed) return;
    // Winning does not guarantee the offer: TryExecute may still refuse, and the log tells which
    // happened.
    const bool fired = TryExecute();
    Engine::Log::Info("Offers {} hero pack for {}", fired ? "Triggered" : "Failed to trigger", m_Data.heroId);
}

}  // namespace Kelvo
