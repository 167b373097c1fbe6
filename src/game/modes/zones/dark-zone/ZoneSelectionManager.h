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

/// A won zone mission and the mission its win opened, for the zone screen to animate once.
class NewDarkZoneOpenedEvent : public Engine::Object {
public:
    static void Describe(Engine::Type<NewDarkZoneOpenedEvent>& type) { type.Name("Kelvo::NewDarkZoneOpenedEvent"); }
    Engine::Ref<DarkZoneMission> darkZoneFinished;
    /// None after the ladder's last mission.
    Engine::Ref<DarkZoneMission> newOpenedDarkZone;
};

/// What the player is looking at in the stages of one kind of the dark zone (regular or abyssal): the current
/// stage and mission, the team last sent into a mission of that kind, and a pending opened mission that the zone
/// screen animates once. Stage indexes are positions among the stages of the kind. Every load of the record clears
/// it, so the screens choose again.
class ZoneSelectionManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<ZoneSelectionManager>& type) {
        type.Name("Kelvo::ZoneSelectionManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Optional<Engine::Ref<DarkZoneManager>> darkZoneManager,
                   Engine::Optional<Engine::Ref<HeroManager>> heroManager);

    Engine::Task<> InitAsync() override;
    void Dispose() override;

    /// The pending opened mission was set or cleared by a result or the screen.
    Engine::Event<> NotificationChanged;

    /// Makes a stage of the kind current with its first mission; anything else clears the selection.
    void SetZoneStage(const Engine::Ref<DarkZoneStageBase>& stage);
    void SetMission(const Engine::Ref<DarkZoneMission>& mission);
    /// The first open, unfinished mission of the kind when none is current.
    void SetDefaultMissionIfNotSet();
    /// The first stage of the kind with something left to do, else the last one.
    void SetActualStage();
    bool IsStageLocked(int32_t kindIndex) const;
    bool IsCurrentStage(const DarkZoneStageBase& stage) const;
    /// The last team, when every one of them may play this mission; else none.
    std::vector<Engine::Ref<Hero>> GetPreviousHeroes(const DarkZoneMission& mission) const;
    /// The zone screen has played the opened-mission animation.
    void ScreenAnimationsFinished();

    const Engine::Ref<DarkZoneMission>& currentMission() const { return m_CurrentMission; }
    int32_t currentStageIndex() const { return m_CurrentStageIndex; }
    const Engine::Ref<NewDarkZoneOpenedEvent>& opened() const { return m_Opened; }
    bool isSomethingToAnimate() const { return static_cast<bool>(m_Opened); }

    /// The stages of the manager's kind, in ladder order.
    virtual std::vector<Engine::Ref<DarkZoneStageBase>> KindStages() const = 0;

protected:
    virtual bool IsOfKind(const DarkZoneStageBase& stage) const = 0;
    /// Whether a locked stage counts as the one to show, as the abyssal zone's closed first stage does.
    virtual bool ShowsLockedStage() const { return false; }
    /// Told after every change of stage.
    virtual void OnStageSwitched() {}

    Engine::Ref<DarkZoneManager> m_DarkZoneManager;

private:
    int32_t KindIndexOf(int32_t stageIndex) const;
    bool HasStage(int32_t kindIndex) const;
    bool IsOfKind(int32_t stageIndex) const;
    void OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended);
    void OnQuickWin(const Engine::Ref<Tarnwick::Core::CommandAdded<QuickWinDarkZoneCommand>>& added);
    void OnRefreshed();
    void RecordOpened(const Engine::Ref<DarkZoneMission>& finished);
    void ParseHeroes();

    Engine::Ref<HeroManager> m_HeroManager;
    std::vector<std::string> m_PreviousMissionHeroIds;
    Engine::Ref<DarkZoneMission> m_CurrentMission;
    int32_t m_CurrentStageIndex = 0;
    Engine::Ref<NewDarkZoneOpenedEvent> m_Opened;
};

}  // namespace Kelvo
