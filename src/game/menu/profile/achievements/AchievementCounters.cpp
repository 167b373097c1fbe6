/*
 * Decides which events are worth a step. The template subscribes to one event type, drops null
 * events and asks the subclass's Counts before it adds a step. Mission kinds narrow this further:
 * the ended ones require a win and then test the mission's class through CountsMission, while the
 * started ones test the class straight away. Hero upgrades listen to two event types, so they
 * subscribe on their own instead of using the template.
 */
#include "game/menu/profile/achievements/AchievementCounters.h"

#include "framework/core/events/EventAggregator.h"
#include "game/modes/arena/ArenaMission.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/versus/mission/PlayerVsPlayerMission.h"
#include "game/modes/zones/daily-ops/DailyOpMission.h"
#include "game/modes/zones/dark-zone/DarkZoneMission.h"
#include "game/start/events/HeroUpgradeEvents.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/events/MissionStartEvents.h"
#include "game/start/server/missions/FinishRaidAction.h"

namespace Kelvo::Achievements {

KELVO_REGISTER(AchievementWin);

template <class TEvent>
void AchievementCountOf<TEvent>::Subscribe() {
    // The subscription goes into the bag, which Dispose clears to end it.
    disposables().Add(eventAggregator().template Subscribe<TEvent>(this, &AchievementCountOf::OnEvent));
}

template <class TEvent>
void AchievementCountOf<TEvent>::OnEvent(const Engine::Ref<TEvent>& event) {
    if (event && Counts(*event)) Increment(1);
}

// The template's bodies live in this file, so each event type used with it must be instantiated
// here. A kind built on a further event type needs its own line, or the program does not link.
template class AchievementCountOf<NewCampaignMissionOpenedEvent>;
template class AchievementCountOf<HeroUnlockedEvent>;
template class AchievementCountOf<HeroLeveledUpEvent>;
template class AchievementCountOf<HeroEvolvedEvent>;
template class AchievementCountOf<FinishRaidAction>;
template class AchievementCountOf<MissionEndedEvent>;
template class AchievementCountOf<MissionStartedEvent>;

}  // namespace Kelvo::Achievements

namespace Kelvo {

KELVO_REGISTER(AchievementUnlockHeroes);
KELVO_REGISTER(AchievementUpgradeHeroes);
KELVO_REGISTER(AchievementLevelUpHeroes);
KELVO_REGISTER(AchievementEvolveHeroes);
KELVO_REGISTER(AchievementCompleteRaids);
KELVO_REGISTER(AchievementMissionWonBase);
KELVO_REGISTER(AchievementCampaignNormalMissions);
KELVO_REGISTER(AchievementCampaignHardMissions);
KELVO_REGISTER(AchievementCompleteDarkZone);
KELVO_REGISTER(AchievementDailyOps);
KELVO_REGISTER(AchievementEnterArena);
KELVO_REGISTER(AchievementEnterVersus);

// Both subscriptions share one bag and one progress, so an item upgrade followed by a skill
// upgrade adds two steps.
void AchievementUpgradeHeroes::Subscribe() {
    disposables().Add(eventAggregator().Subscribe<HeroUpgradeItemEvent>(this, &AchievementUpgradeHeroes::OnItem));
    disposables().Add(eventAggregator().Subscribe<HeroUpgradeSkillEvent>(this, &AchievementUpgradeHeroes::OnSkill));
}

// The order matters: the mission is checked before it is dereferenced, so CountsMission can take a
// reference and rely on it.
bool AchievementMissionWonBase::Counts(const MissionEndedEvent& ended) const {
    return ended.playerWon && ended.mission && CountsMission(*ended.mission);
}

namespace {

// The cast comes first because only campaign missions have a difficulty here; a mission of another
// mode yields null and is not counted.
bool IsCampaignAt(const IMission& mission, CampaignMission::Difficulty difficulty) {
    const auto* campaign = dynamic_cast<const CampaignMission*>(&mission);
    return campaign && campaign->activeDifficulty() == difficulty;
}

}  // namespace

bool AchievementCampaignNormalMissions::CountsMission(const IMission& mission) const {
    return IsCampaignAt(mission, CampaignMission::Difficulty::Normal);
}

bool AchievementCampaignHardMissions::CountsMission(const IMission& mission) const {
    return IsCampaignAt(mission, CampaignMission::Difficulty::Hard);
}

// The cast also accepts classes derived from the mode's mission, so a subclass would count too.
bool AchievementCompleteDarkZone::CountsMission(const IMission& mission) const {
    return dynamic_cast<const DarkZoneMission*>(&mission) != nullptr;
}

bool AchievementDailyOps::CountsMission(const IMission& mission) const {
    return dynamic_cast<const DailyOpMission*>(&mission) != nullptr;
}

// A start without a mission is not counted: casting a null pointer gives null again.
bool AchievementEnterArena::Counts(const MissionStartedEvent& started) const {
    return dynamic_cast<const ArenaMission*>(started.mission.get()) != nullptr;
}

bool AchievementEnterVersus::Counts(const MissionStartedEvent& started) const {
    return dynamic_cast<const PlayerVsPlayerMission*>(started.mission.get()) != nullptr;
}

}  // namespace Kelvo
