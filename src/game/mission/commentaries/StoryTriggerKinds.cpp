/*
 * Implements the three trigger kinds and the test that decides which missions they answer. Each
 * kind subscribes in Initialize, checks its row's data when the event arrives and calls Fire,
 * which raises Triggered for the story's owner. The mission kinds drop their subscription at the
 * first event, matching or not, and stay silent until Initialize is called again; the chain kind
 * keeps listening until Dispose. Each Dispose must end its own subscription, because the base
 * class doesn't know of it.
 */
#include "game/mission/commentaries/StoryTriggerKinds.h"

#include "engine/core/Time.h"
#include "engine/tasks/TaskCanceled.h"
#include "engine/tasks/Wait.h"
#include "framework/core/events/EventAggregator.h"
#include "game/mission/challenges/ChainKillCounter.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionModeSettings.h"
#include "game/mission/runtime/progress/PathBasedProgressReporter.h"
#include "game/modes/arena/ArenaMissionBase.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/tutorial/TutorialMission.h"
#include "game/modes/zones/daily-ops/DailyOpsManager.h"
#include "game/modes/zones/dark-zone/DarkZoneManager.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/events/MissionStartEvents.h"

namespace Kelvo {

KELVO_REGISTER(StoryTriggerMissionStartData);
KELVO_REGISTER(StoryTriggerMissionEndData);
KELVO_REGISTER(StoryTriggerChainKillData);
KELVO_REGISTER(StoryTriggerMissionStart);
KELVO_REGISTER(StoryTriggerMissionEnd);
KELVO_REGISTER(StoryTriggerChainKill);

namespace {

// Adds the fields shared by the start and end data. They are declared in the base struct, so a
// plain &T::missionType points to a member of that base; the casts turn it into a member of T, the
// type being described.
template <class T>
Engine::Type<T>& MissionFields(Engine::Type<T>& type) {
    return type.Field("missionType", static_cast<std::string T::*>(&T::missionType))
        .Field("difficulty", static_cast<std::string T::*>(&T::difficulty))
        .Field("missionNumber", static_cast<std::optional<int32_t> T::*>(&T::missionNumber));
}

}  // namespace

void StoryTriggerMissionStartData::Describe(Engine::Type<StoryTriggerMissionStartData>& type) {
    MissionFields(type.Name("Kelvo::StoryTriggerMissionStartData"))
        .Field("checkpointToStart", &StoryTriggerMissionStartData::checkpointToStart)
        .Field("timeBeforeStart", &StoryTriggerMissionStartData::timeBeforeStart);
}

void StoryTriggerMissionEndData::Describe(Engine::Type<StoryTriggerMissionEndData>& type) {
    MissionFields(type.Name("Kelvo::StoryTriggerMissionEndData")).Field("result", &StoryTriggerMissionEndData::result);
}

void StoryTriggerChainKillData::Describe(Engine::Type<StoryTriggerChainKillData>& type) {
    type.Name("Kelvo::StoryTriggerChainKillData").Field("kills", &StoryTriggerChainKillData::kills);
}

// Picks the test by missionType and uses dynamic_cast to see whether the mission is of that kind.
// A null mission fails each cast and so matches nothing, as does an empty or unknown missionType.
bool StoryTriggerMissionData::Matches(const IMission* mission) const {
    // 0 takes any number; no number at all takes none.
    const auto numbered = [this](int32_t number) {
        return missionNumber && (*missionNumber == 0 || *missionNumber == number);
    };
    if (missionType == "campaign") {
        const auto* campaign = dynamic_cast<const CampaignMission*>(mission);
        if (!campaign) return false;
        const bool hard = campaign->activeDifficulty() == CampaignMission::Difficulty::Hard;
        // Every difficulty but Hard counts as "normal", and the row must name one: an empty
        // difficulty matches no campaign mission. A row with "hard" and 12 takes only hard mission
        // 12, one with "hard" and 0 any hard mission.
        return difficulty == (hard ? "hard" : "normal") && numbered(campaign->missionId());
    }
    if (missionType == "darkzone") {
        // Dark zone and daily operation rows are compared by number alone; their difficulty is
        // ignored.
        const auto* stage = dynamic_cast<const DarkZoneMission*>(mission);
        return stage && numbered(stage->stageNumber());
    }
    if (missionType == "dailyop") {
        const auto* operation = dynamic_cast<const DailyOpMission*>(mission);
        return operation && numbered(operation->dailyOpNumber());
    }
    // Arena and tutorial rows look at the kind of mission only, so they match even without a
    // number.
    if (missionType == "arena") return dynamic_cast<const ArenaMissionBase*>(mission) != nullptr;
    if (missionType == "tutorial") return dynamic_cast<const TutorialMission*>(mission) != nullptr;
    return false;
}

void StoryTriggerMissionStart::Describe(Engine::Type<StoryTriggerMissionStart>& type) {
    type.Name("Kelvo::StoryTriggerMissionStart").Base<StoryTrigger>();
}

void StoryTriggerMissionStart::Construct(Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                                         Engine::Ref<Map> map) {
    m_EventAggregator = std::move(eventAggregator);
    m_Map = std::move(map);
}

void StoryTriggerMissionStart::Initialize() {
    m_MissionStartedEvent =
        m_EventAggregator->Subscribe<MissionStartedEvent>(this, &StoryTriggerMissionStart::OnMissionStarted);
    // Ends a wait left from an earlier arming, which could otherwise fire next to the new one.
    m_Routines.StopAll();
}

void StoryTriggerMissionStart::Dispose() {
    // The base call removes the handlers of Triggered first, then the subscription and the pending
    // wait are ended.
    StoryTrigger::Dispose();
    m_MissionStartedEvent.Dispose();
    m_Routines.StopAll();
}

void StoryTriggerMissionStart::OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started) {
    // One mission start only.
    m_MissionStartedEvent.Dispose();
    if (m_Data.Matches(started->mission.get())) m_Routines.Start(FireWhenDue(m_Routines.token()));
}

// Waits in two stages, first for the checkpoints and then for the delay. With checkpointToStart 2
// and timeBeforeStart 1.5, a second checkpoint completed at scene time 40 makes the trigger fire
// at the first check from 41.5 on. A mission without a path-based reporter goes straight to the
// delay.
Engine::Task<> StoryTriggerMissionStart::FireWhenDue(Engine::CancellationToken token) {
    try {
        auto settings = m_Map ? m_Map->modeSettings() : nullptr;
        if (auto route = settings ? settings->progressReporter.As<PathBasedProgressReporter>() : nullptr) {
            // Copied into the lambda along with the route, so the condition doesn't reach back
            // into the trigger while it is polled.
            const int32_t wanted = m_Data.checkpointToStart;
            co_await Engine::Wait::Until([route, wanted] { return route->completedCheckpointsCount() >= wanted; },
                                         token);
        }
        // Computed after the first wait, so that the delay runs from the checkpoint and not from
        // the mission's start.
        const double due = Engine::Time::sceneTime() + m_Data.timeBeforeStart;
        co_await Engine::Wait::Until([due] { return Engine::Time::sceneTime() >= due; }, token);
    } catch (const Engine::TaskCanceled&) {
        // Cancellation is the normal end of a disposed or re-armed trigger, so it is not logged.
        co_return;
    }
    // Covers a cancellation requested after the last wait was already satisfied, when nothing is
    // thrown.
    if (!token.IsCancellationRequested()) Fire();
}

void StoryTriggerMissionEnd::Describe(Engine::Type<StoryTriggerMissionEnd>& type) {
    type.Name("Kelvo::StoryTriggerMissionEnd").Base<StoryTrigger>();
}

void StoryTriggerMissionEnd::Construct(Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator) {
    m_EventAggregator = std::move(eventAggregator);
}

void StoryTriggerMissionEnd::Initialize() {
    m_MissionEndedEvent =
        m_EventAggregator->Subscribe<MissionEndedEvent>(this, &StoryTriggerMissionEnd::OnMissionEnded);
}

void StoryTriggerMissionEnd::Dispose() {
    StoryTrigger::Dispose();
    m_MissionEndedEvent.Dispose();
}

void StoryTriggerMissionEnd::OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended) {
    // Comes before the tests, so a mission end with the wrong result or kind uses up the
    // subscription as well.
    m_MissionEndedEvent.Dispose();
    // Only a contradicting result stops here: "win" after a loss or "lose" after a win. An empty
    // or other text passes both ways.
    if ((m_Data.result == "win" && !ended->playerWon) || (m_Data.result == "lose" && ended->playerWon)) return;
    if (m_Data.Matches(ended->mission.get())) Fire();
}

void StoryTriggerChainKill::Describe(Engine::Type<StoryTriggerChainKill>& type) {
    type.Name("Kelvo::StoryTriggerChainKill").Base<StoryTrigger>();
}

void StoryTriggerChainKill::Construct(Engine::Ref<ChainKillCounter> chainKillCounter) {
    m_ChainKillCounter = std::move(chainKillCounter);
}

void StoryTriggerChainKill::Initialize() {
    m_ChainKillCounter->ChainKillIncrease.Add(this, &StoryTriggerChainKill::OnChainKillIncrease);
}

void StoryTriggerChainKill::Dispose() {
    StoryTrigger::Dispose();
    // Must name the same object and method as the Add in Initialize, or the counter would go on
    // calling this trigger.
    m_ChainKillCounter->ChainKillIncrease.Remove(this, &StoryTriggerChainKill::OnChainKillIncrease);
}

void StoryTriggerChainKill::OnChainKillIncrease(int chain) {
    // Equality keeps a growing chain from firing at every further kill: with kills 3, counts of 1,
    // 2, 3, 4 fire once, and a later chain that reaches 3 fires again.
    if (chain == m_Data.kills) Fire();
}

}  // namespace Kelvo
