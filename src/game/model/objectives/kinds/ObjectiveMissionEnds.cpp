/*
 * Turns the one MissionEndedEvent into progress for the kill and barrel objectives. The kill base
 * subscribes in Init, and its handler asks the virtual Counts whether the mission's type qualifies
 * before adding the event's kills. The mode-specific kinds answer with a type test on the mission.
 * Barrels are handled by a separate class with its own subscription and no test of the mode.
 */
#include "game/model/objectives/kinds/ObjectiveMissionEnds.h"
#include "game/model/objectives/ObjectiveServices.h"
#include "game/modes/arena/ArenaMissionBase.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/versus/mission/PlayerVsPlayerMission.h"
#include "game/modes/zones/dark-zone/DarkZoneMission.h"
#include "game/start/events/MissionEndEvents.h"

namespace Kelvo {

KELVO_REGISTER(ObjectiveKillZombiesBase);
KELVO_REGISTER(ObjectiveKillZombiesCampaign);
KELVO_REGISTER(ObjectiveKillZombiesDarkZone);
KELVO_REGISTER(ObjectiveKillZombiesArena);
KELVO_REGISTER(ObjectiveKillZombiesVersus);
KELVO_REGISTER(ObjectiveKillZombies);
KELVO_REGISTER(ObjectiveDestroyBarrels);

void ObjectiveKillZombiesBase::Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
                                    Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) {
    // The base Init takes over the moved arguments, so record, owner and modeData must not be used
    // after this line.
    Objective::Init(std::move(record), std::move(owner), std::move(modeData), objectiveIndex);
    disposables().Add(eventAggregator().Subscribe<MissionEndedEvent>(this, &ObjectiveKillZombiesBase::OnMissionEnded));
}

void ObjectiveKillZombiesBase::OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended) {
    // The mission is checked for null because Counts takes a reference. The whole mission's kills
    // are added in one step: 37 kills raise the progress by 37 at the end, not one by one during
    // play.
    if (ended && ended->mission && Counts(*ended->mission)) Increment(ended->kills);
}

void ObjectiveDestroyBarrels::Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
                                   Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) {
    Objective::Init(std::move(record), std::move(owner), std::move(modeData), objectiveIndex);
    disposables().Add(eventAggregator().Subscribe<MissionEndedEvent>(this, &ObjectiveDestroyBarrels::OnMissionEnded));
}

void ObjectiveDestroyBarrels::OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended) {
    // Needs no mission, so an event without one still adds its barrels.
    if (ended) Increment(ended->barrelsDestroyed);
}

bool ObjectiveKillZombiesCampaign::Counts(const IMission& mission) const {
    // The cast to a pointer yields null for another type and does not throw; missions of classes
    // derived from CampaignMission pass as well.
    return dynamic_cast<const CampaignMission*>(&mission) != nullptr;
}

bool ObjectiveKillZombiesDarkZone::Counts(const IMission& mission) const {
    return dynamic_cast<const DarkZoneMission*>(&mission) != nullptr;
}

bool ObjectiveKillZombiesArena::Counts(const IMission& mission) const {
    // Tests against the base class of the arena missions, so a new mission type derived from it
    // counts without a change here.
    return dynamic_cast<const ArenaMissionBase*>(&mission) != nullptr;
}

bool ObjectiveKillZombiesVersus::Counts(const IMission& mission) const {
    return dynamic_cast<const PlayerVsPlayerMission*>(&mission) != nullptr;
}

}  // namespace Kelvo
