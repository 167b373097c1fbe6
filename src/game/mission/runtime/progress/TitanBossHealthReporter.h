#pragma once
#include "framework/core/events/EventAggregator.h"
#include "game/mission/runtime/progress/MissionProgressReporter.h"
#include "game/model/parsing/ConfigEnums.h"

namespace Kelvo {

class Map;
class MissionEndedEvent;
class MissionManager;
class TimedMission;
class TitanDamage;

/// A titan's health and the time left to beat it.
class TitanBossHealthReporter : public MissionProgressReporter {
public:
    static void Describe(Engine::Type<TitanBossHealthReporter>& type) {
        type.Name("Kelvo::TitanBossHealthReporter").Base<MissionProgressReporter>();
    }
    TitanBossHealthReporter() = default;
    explicit TitanBossHealthReporter(Engine::Ref<TitanDamage> titan) : m_Titan(std::move(titan)) {}
    void Construct(Engine::Ref<Map> map, Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                   Engine::Optional<Engine::Ref<MissionManager>> missionManager);

    /// The titan's damage component; none before the titan has begun.
    const Engine::Ref<TitanDamage>& titan() const { return m_Titan; }
    /// The titan's health ratio: the bar empties as it loses health.
    float progress() const override;
    /// The kind of the titan mission's boss; `None` outside a titan mission.
    Alliances::TitanType titanType() const { return m_TitanType; }
    int32_t currentTitanLevel() const;
    double actualHp() const;
    double maxHp() const;
    /// Whole seconds left on the description's timer; 0 without one.
    int32_t secondsToEnd() const;
    float timeToWaveStart() const;
    void SkipWaveWaitingTime();

private:
    void OnMissionEnded(const Engine::Ref<MissionEndedEvent>&) { m_MissionEndedEvent.Dispose(); }

    Engine::Ref<TitanDamage> m_Titan;
    Engine::Disposable m_MissionEndedEvent;
    Engine::Ref<TimedMission> m_TimedMission;
    Alliances::TitanType m_TitanType = Alliances::TitanType::None;
};

}  // namespace Kelvo
