#pragma once
#include <optional>
#include <string>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Disposable.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Task.h"
#include "game/mission/commentaries/StoryTrigger.h"

namespace Tarnwick::Core {
class EventAggregator;
}

namespace Kelvo {

class ChainKillCounter;
class IMission;
class Map;
class MissionEndedEvent;
class MissionStartedEvent;

/// Which missions a start or end trigger answers: a kind ("campaign", "darkzone", "dailyop", "arena", "tutorial"),
/// a campaign difficulty ("normal", "hard") and a number (0 for any; none for no mission at all).
struct StoryTriggerMissionData : StoryTriggerData {
    std::string missionType;
    std::string difficulty;
    std::optional<int32_t> missionNumber;

    bool Matches(const IMission* mission) const;
};

struct StoryTriggerMissionStartData : StoryTriggerMissionData {
    static void Describe(Engine::Type<StoryTriggerMissionStartData>& type);
    /// The route's checkpoints that must be done first, on a route mission.
    int32_t checkpointToStart = 0;
    /// Game seconds after that.
    float timeBeforeStart = 0;
};

struct StoryTriggerMissionEndData : StoryTriggerMissionData {
    static void Describe(Engine::Type<StoryTriggerMissionEndData>& type);
    /// "win", "lose", or anything else for both.
    std::string result;
};

struct StoryTriggerChainKillData : StoryTriggerData {
    static void Describe(Engine::Type<StoryTriggerChainKillData>& type);
    int32_t kills = 0;
};

/// Fires once a matching mission has started, after the route's first checkpoints and a delay.
class StoryTriggerMissionStart : public StoryTriggerOf<StoryTriggerMissionStartData> {
public:
    static void Describe(Engine::Type<StoryTriggerMissionStart>& type);
    void Construct(Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator, Engine::Ref<Map> map);
    void Initialize() override;
    void Dispose() override;

private:
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);
    Engine::Task<> FireWhenDue(Engine::CancellationToken token);

    Engine::Ref<Tarnwick::Core::EventAggregator> m_EventAggregator;
    Engine::Ref<Map> m_Map;
    Engine::Disposable m_MissionStartedEvent;
    // The wait for the route and the delay: stopped with the trigger, so a game left mid-mission keeps nothing.
    Engine::RoutineSet m_Routines;
};

/// Fires at the end of a matching mission that ended as `result` asks.
class StoryTriggerMissionEnd : public StoryTriggerOf<StoryTriggerMissionEndData> {
public:
    static void Describe(Engine::Type<StoryTriggerMissionEnd>& type);
    void Construct(Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator);
    void Initialize() override;
    void Dispose() override;

private:
    void OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended);

    Engine::Ref<Tarnwick::Core::EventAggregator> m_EventAggregator;
    Engine::Disposable m_MissionEndedEvent;
};

/// Fires each time a chain of headshot kills reaches exactly `kills`.
class StoryTriggerChainKill : public StoryTriggerOf<StoryTriggerChainKillData> {
public:
    static void Describe(Engine::Type<StoryTriggerChainKill>& type);
    void Construct(Engine::Ref<ChainKillCounter> chainKillCounter);
    void Initialize() override;
    void Dispose() override;

private:
    void OnChainKillIncrease(int chain);

    Engine::Ref<ChainKillCounter> m_ChainKillCounter;
};

}  // namespace Kelvo
