/*
 * Turns the kills of finished missions into event points. The base rule subscribes to the end of a
 * mission, asks the virtual Counts how many times its kills count, and adds points for that
 * multiple; the derived rules mostly differ in Counts, their text and the parameters they read.
 * Counts receives a raw mission pointer that may be null, and the filtering rules answer 0 for it.
 * Rules that look something up in a manager hold it as an optional dependency and do without it
 * when it is absent.
 */
#include "game/liveops/events/rules/ZombieHuntRules.h"

#include <array>

#include "framework/core/events/EventAggregator.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/liveops/events/rules/EventHeroFilter.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/parsing/ConfigParsing.h"
#include "game/modes/arena/ArenaMission.h"
#include "game/modes/arena/HolidayArenaMission.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/campaign/looks/WorldLooks.h"
#include "game/modes/titans/TitanMission.h"
#include "game/modes/versus/mission/PlayerVsPlayerMission.h"
#include "game/modes/zones/daily-ops/DailyOpMission.h"
#include "game/modes/zones/dark-zone/DarkZoneManager.h"
#include "game/modes/zones/dark-zone/DarkZoneMission.h"
#include "game/modes/zones/dark-zone/DarkZoneStageBase.h"
#include "game/start/events/MissionEndEvents.h"

namespace Kelvo::RegularEvents {

KELVO_REGISTER(EventZombieHunt);
KELVO_REGISTER(EventZombieHuntGameMode);
KELVO_REGISTER(EventZombieHuntDarkZone);
KELVO_REGISTER(EventZombieHuntAbyssalZone);
KELVO_REGISTER(EventZombieHuntCampaignNormal);
KELVO_REGISTER(EventZombieHuntCampaignHard);
KELVO_REGISTER(EventZombieHuntHero);
KELVO_REGISTER(EventZombieHuntHeroTier);

using GameModesGui::GameMode;

namespace {

/// The team of a mission: leader and wingmen, those it has.
std::array<Engine::Ref<Hero>, 3> TeamOf(const IMission& mission) {
    // A slot without a hero is a null reference, so callers test each entry before using it.
    return {mission.leader(), mission.wingMan1(), mission.wingMan2()};
}

}  // namespace

void EventZombieHunt::Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) {
    EventRule::Initialize(std::move(data), std::move(regularEvent));
    // Virtual, so this already stores the derived rule's key, though before that rule has read its
    // own parameters.
    m_LocalizationId = localizationId();
    disposables().Add(eventAggregator().Subscribe<MissionEndedEvent>(this, &EventZombieHunt::OnMissionEnded));
}

void EventZombieHunt::OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended) {
    // A mission without kills stops here, before Counts is asked.
    if (!ended || ended->kills <= 0) return;
    const int32_t counts = Counts(ended->mission.get());
    // Widened to 64 bits before the product, so count times kills cannot overflow 32 bits. With 2
    // event points, a count of 3 and 40 kills, 120 is multiplied by 2 and 240 points are added.
    if (counts > 0) AddPoints(Multiply(eventPoints(), static_cast<int64_t>(counts) * ended->kills));
}

void EventZombieHuntGameMode::Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) {
    EventZombieHunt::Initialize(std::move(data), std::move(regularEvent));
    m_GameMode = ConfigParsing::GetGameMode(m_ParamX, true);
    // The base call chose a text while m_GameMode was still Undefined and so got the fallback; the
    // key has to be picked again now that the mode is known.
    m_LocalizationId = localizationId();
}

std::string EventZombieHuntGameMode::localizationId() const {
    switch (m_GameMode) {
        case GameMode::DailyOp:
            return "ID_EventRuleZombieHuntDailyOp";
        case GameMode::Arena:
            return "ID_EventRuleZombieHuntArena";
        case GameMode::Multiplayer:
            return "ID_EventRuleZombieHuntVersus";
        case GameMode::Titan:
            return "ID_EventRuleZombieHuntTitan";
        case GameMode::HolidayArena:
            return "ID_EventRuleZombieHuntHolidayArena";
        default:
            // The fallback is a literal sentence instead of a key. A rule that shows it also
            // scores nothing, because IsCorrectGameMode answers false for the same modes; a new
            // mode needs a case in both switches.
            return "Kill a zombie in <color=#FF0000>{0}</color> (WRONG PARAM)";
    }
}

// A dynamic_cast of a null mission gives null, so a missing mission matches no mode.
bool EventZombieHuntGameMode::IsCorrectGameMode(const IMission* mission) const {
    switch (m_GameMode) {
        case GameMode::DailyOp:
            return dynamic_cast<const DailyOpMission*>(mission) != nullptr;
        case GameMode::Arena:
            return dynamic_cast<const ArenaMission*>(mission) != nullptr;
        case GameMode::Multiplayer:
            return dynamic_cast<const PlayerVsPlayerMission*>(mission) != nullptr;
        case GameMode::Titan:
            return dynamic_cast<const TitanMission*>(mission) != nullptr;
        case GameMode::HolidayArena:
            return dynamic_cast<const HolidayArena::HolidayArenaMission*>(mission) != nullptr;
        default:
            return false;
    }
}

void EventZombieHuntDarkZone::Construct(Engine::Optional<Engine::Ref<DarkZoneManager>> darkZoneManager) {
    m_DarkZoneManager = std::move(darkZoneManager.value);
}

int32_t EventZombieHuntDarkZone::Counts(const IMission* mission) const {
    // Null for a mission of another kind as well as for no mission, and both count 0.
    const auto* zone = dynamic_cast<const DarkZoneMission*>(mission);
    if (!zone || !m_DarkZoneManager || !m_DarkZoneManager->data()) return 0;
    const auto stage = m_DarkZoneManager->data()->GetStage(zone->stageIndex());
    if (!stage) return 0;
    // The stage's type decides, not its index: a stage of neither type counts 0 for both the
    // regular and the abyssal rule.
    return (abyssal() ? static_cast<bool>(stage.As<AbyssalZoneStage>())
                      : static_cast<bool>(stage.As<RegularDarkZoneStage>()))
               ? 1
               : 0;
}

void EventZombieHuntCampaignNormal::Construct(Engine::Optional<Engine::Ref<CampaignManager>> campaignManager) {
    m_CampaignManager = std::move(campaignManager.value);
}

void EventZombieHuntCampaignNormal::Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) {
    EventZombieHunt::Initialize(std::move(data), std::move(regularEvent));
    m_WorldNumber = NumberX();
    const auto& looks = m_CampaignManager ? m_CampaignManager->worldLooks() : nullptr;
    // Only the key is looked up here; textArguments translates it on each call. Without a manager
    // or looks the key stays empty.
    m_WorldLocalizationId = looks ? looks->GetLocalization(m_WorldNumber) : std::string();
}

int32_t EventZombieHuntCampaignNormal::Counts(const IMission* mission) const {
    const auto* campaign = dynamic_cast<const CampaignMission*>(mission);
    if (!campaign || campaign->worldNumber() != m_WorldNumber) return 0;
    // Compares two booleans. The normal rule, where hard() is false, takes every difficulty other
    // than Hard; the hard rule takes Hard alone.
    return (campaign->activeDifficulty() == CampaignMission::Difficulty::Hard) == hard() ? 1 : 0;
}

std::vector<std::string> EventZombieHuntCampaignNormal::textArguments() const {
    const std::string world = localization() && !m_WorldLocalizationId.empty()
                                  ? localization()->Localize(m_WorldLocalizationId)
                                  : std::string();
    // Without a world name the colour tags enclose nothing, but both arguments keep their
    // positions.
    return {"<color=#3FFFFC>" + world + "</color>", m_ParamY};
}

void EventZombieHuntHero::Construct(Engine::Optional<Engine::Ref<HeroManager>> heroManager) {
    m_HeroManager = std::move(heroManager.value);
}

bool EventZombieHuntHero::IsCorrectHero(const Hero& hero) const { return hero.heroId() == m_ParamX; }

std::vector<Engine::Ref<Hero>> EventZombieHuntHero::ruleHeroes() const {
    auto hero = m_HeroManager ? m_HeroManager->GetHero(m_ParamX) : nullptr;
    if (!hero) return {};
    return {std::move(hero)};
}

// Stops at the first match, so the kills count once at most, unlike in the tier rule.
int32_t EventZombieHuntHero::Counts(const IMission* mission) const {
    if (!mission) return 0;
    for (const auto& hero : TeamOf(*mission))
        if (hero && IsCorrectHero(*hero)) return 1;
    return 0;
}

std::vector<std::string> EventZombieHuntHero::textArguments() const {
    return {EventHeroFilter::HeroArgument(m_HeroManager.get(), m_ParamX), m_ParamY};
}

void EventZombieHuntHeroTier::Initialize(Engine::Ref<EventRuleRaw> data, Engine::Ref<RegularEvent> regularEvent) {
    EventZombieHunt::Initialize(std::move(data), std::move(regularEvent));
    m_HeroTier = NumberX();
}

bool EventZombieHuntHeroTier::IsCorrectHero(const Hero& hero) const { return hero.tier() == m_HeroTier; }

// Goes through the whole team: if two of three heroes have the tier, it returns 2 and the
// mission's kills score double.
int32_t EventZombieHuntHeroTier::Counts(const IMission* mission) const {
    if (!mission) return 0;
    int32_t count = 0;
    for (const auto& hero : TeamOf(*mission))
        if (hero && IsCorrectHero(*hero)) ++count;
    return count;
}

}  // namespace Kelvo::RegularEvents
