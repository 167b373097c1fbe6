#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/core/scenes/GameManager.h"

namespace Tarnwick::Core {
template <class T>
class CommandAdded;
}

namespace Kelvo {

class DarkZoneManager;
class DarkZoneMission;
class DarkZoneStageBase;
class Hero;
class HeroManager;
class MissionEndedEvent;
class QuickWinDarkZoneCommand;

/// A won dark-zone mission and the mission its win opened, for the zone screen to animate once.
class NewDarkZoneOpenedEvent : public Engine::Object {
public:
    static void Describe(Engine::Type<NewDarkZoneOpenedEvent>& type) { type.Name("Kelvo::NewDarkZoneOpenedEvent"); }
    Engine::Ref<DarkZoneMission> darkZoneFinished;
    /// None after the ladder's last mission.
    Engine::Ref<DarkZoneMission> newOpenedDarkZone;
};

/// What the player is looking at in the regular dark zone: the current stage and mission, the team last sent,
/// and a pending opened mission that the zone screen animates once. Every load of the record clears it, so the
/// screens choose again.
class SelectDarkZoneManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<SelectDarkZoneManager>& type) {
        type.Name("Kelvo::SelectDarkZoneManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Optional<Engine::Ref<DarkZoneManager>> darkZoneManager,
                   Engine::Optional<Engine::Ref<HeroManager>> heroManager);

    Engine::Task<> InitAsync() override;
    void Dispose() override;

    /// The pending opened mission was set or cleared.
    Engine::Event<> NotificationChanged;

    /// Makes a regular stage current with its first mission; anything else clears the selection.
    void SetZoneStage(const Engine::Ref<DarkZoneStageBase>& stage);
    void SetMission(const Engine::Ref<DarkZoneMission>& mission);
    /// The first open, unfinished mission when none is current.
    void SetDefaultMissionIfNotSet();
    /// The first regular stage with something left to do, else the last one.
    void SetActualDarkZoneStage();
    bool IsStageLocked(int32_t stageIndex) const;
    bool IsCurrentStage(const DarkZoneStageBase& stage) const;
    /// The last team, when every one of them may play this mission; else none.
    std::vector<Engine::Ref<Hero>> GetPreviousHeroes(const DarkZoneMission& mission) const;
    void DarkZoneScreenAnimationsFinished();

    const Engine::Ref<DarkZoneMission>& currentDarkZone() const { return m_CurrentDarkZone; }
    int32_t currentDarkZoneStageIndex() const { return m_CurrentStageIndex; }
    const Engine::Ref<NewDarkZoneOpenedEvent>& darkZoneOpened() const { return m_DarkZoneOpened; }
    bool isSomethingToAnimate() const { return static_cast<bool>(m_DarkZoneOpened); }

private:
    int32_t GetRegularIndex(int32_t stageIndex) const;
    bool IsRegular(int32_t stageIndex) const;
    void OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended);
    void OnQuickWin(const Engine::Ref<Tarnwick::Core::CommandAdded<QuickWinDarkZoneCommand>>& added);
    void OnRefreshed();
    void RecordOpened(const Engine::Ref<DarkZoneMission>& finished);
    void ParseHeroes();

    Engine::Ref<DarkZoneManager> m_DarkZoneManager;
    Engine::Ref<HeroManager> m_HeroManager;
    std::vector<std::string> m_PreviousMissionHeroIds;
    Engine::Ref<DarkZoneMission> m_CurrentDarkZone;
    int32_t m_CurrentStageIndex = 0;
    Engine::Ref<NewDarkZoneOpenedEvent> m_DarkZoneOpened;
};

}  // namespace Kelvo
