/*
 * Keeps the selected stage and mission for one kind of zone, together with the last team and the
 * note of a newly opened mission. Subclasses define the kind through KindStages and IsOfKind.
 * Finished missions and quick wins update the note and the team, while a refreshed ladder resets
 * all of it. Stage indices come in two forms, one over the whole ladder and one within the kind,
 * and KindIndexOf converts the first to the second.
 */
#include "game/modes/zones/dark-zone/ZoneSelectionManager.h"

#include "framework/core/events/EventAggregator.h"
#include "framework/server/buffer/ServerActionsBuffer.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/modes/zones/dark-zone/DarkZoneManager.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/server/commands/missions/MissionCommands.h"

namespace Kelvo {

KELVO_REGISTER(NewDarkZoneOpenedEvent);
KELVO_REGISTER(ZoneSelectionManager);

void ZoneSelectionManager::Construct(Engine::Optional<Engine::Ref<DarkZoneManager>> darkZoneManager,
                                     Engine::Optional<Engine::Ref<HeroManager>> heroManager) {
    m_DarkZoneManager = std::move(darkZoneManager.value);
    m_HeroManager = std::move(heroManager.value);
}

Engine::Task<> ZoneSelectionManager::InitAsync() {
    disposables().Add(eventAggregator().Subscribe<MissionEndedEvent>(this, &ZoneSelectionManager::OnMissionEnded));
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::CommandAdded<QuickWinDarkZoneCommand>>(
        this, &ZoneSelectionManager::OnQuickWin));
    if (m_DarkZoneManager) m_DarkZoneManager->data()->DarkZoneRefreshed.Add(this, &ZoneSelectionManager::OnRefreshed);
    co_await GameManager::InitAsync();
}

// The refresh handler is removed by hand because, unlike the two subscriptions above, it was not
// added to disposables().
void ZoneSelectionManager::Dispose() {
    GameManager::Dispose();
    if (m_DarkZoneManager) m_DarkZoneManager->data()->DarkZoneRefreshed.RemoveAll(this);
}

bool ZoneSelectionManager::IsOfKind(int32_t stageIndex) const {
    const auto stage = m_DarkZoneManager ? m_DarkZoneManager->data()->GetStage(stageIndex) : nullptr;
    return stage && IsOfKind(*stage);
}

// Finds the position among stages of this kind. If the regular stages hold ladder indices 0 to 4
// and the abyssal ones 5 to 7, the abyssal selection turns 6 into 1. A stage that is not found
// gives 0.
int32_t ZoneSelectionManager::KindIndexOf(int32_t stageIndex) const {
    if (!IsOfKind(stageIndex)) return 0;
    const auto stages = KindStages();
    for (size_t i = 0; i < stages.size(); ++i)
        if (stages[i]->stageIndex() == stageIndex) return static_cast<int32_t>(i);
    return 0;
}

// A null stage or one of the other kind resets the selection to index 0 with no mission.
// OnStageSwitched runs last so that listeners read the new values.
void ZoneSelectionManager::SetZoneStage(const Engine::Ref<DarkZoneStageBase>& stage) {
    const bool ofKind = stage && IsOfKind(*stage);
    m_CurrentStageIndex = ofKind ? KindIndexOf(stage->stageIndex()) : 0;
    m_CurrentMission = ofKind ? stage->GetMission(0) : nullptr;
    OnStageSwitched();
}

void ZoneSelectionManager::SetMission(const Engine::Ref<DarkZoneMission>& mission) {
    m_CurrentMission = mission;
    m_CurrentStageIndex = mission ? KindIndexOf(mission->stageIndex()) : 0;
}

// Picks the first mission that is unlocked and unfinished, in ladder order, and falls back to the
// last mission of the last stage when there is none. An existing selection is left alone.
void ZoneSelectionManager::SetDefaultMissionIfNotSet() {
    if (m_CurrentMission || !m_DarkZoneManager) return;
    const auto stages = KindStages();
    if (stages.empty()) return;
    // A closed zone shows its first mission.
    const auto first = stages.front()->GetMission(0);
    if (ShowsLockedStage() && first && first->isLocked()) return SetMission(first);
    for (const auto& stage : stages)
        for (const auto& mission : stage->missions())
            if (!mission->isLocked() && !mission->isFinished()) return SetMission(mission);
    SetMission(stages.back()->GetLastMission());
}

// Stops at the first stage that is open or still has a reward to claim, so a completed stage stays
// in front until its reward is taken. If no stage qualifies, the last one is chosen.
void ZoneSelectionManager::SetActualStage() {
    const auto stages = m_DarkZoneManager ? KindStages() : std::vector<Engine::Ref<DarkZoneStageBase>>{};
    Engine::Ref<DarkZoneStageBase> actual;
    for (const auto& stage : stages) {
        const auto state = stage->GetStageState();
        if (state == DarkZoneStageBase::StageState::Opened || stage->isClaimable() ||
            (ShowsLockedStage() && state == DarkZoneStageBase::StageState::Locked)) {
            actual = stage;
            break;
        }
    }
    if (!actual && !stages.empty()) actual = stages.back();
    SetZoneStage(actual);
}

bool ZoneSelectionManager::HasStage(int32_t kindIndex) const {
    return kindIndex >= 0 && kindIndex < static_cast<int32_t>(KindStages().size());
}

bool ZoneSelectionManager::IsStageLocked(int32_t kindIndex) const {
    // HasStage is tested first, so an index out of range reads as locked and never reaches the
    // vector.
    return !HasStage(kindIndex) || KindStages()[static_cast<size_t>(kindIndex)]->isLocked();
}

bool ZoneSelectionManager::IsCurrentStage(const DarkZoneStageBase& stage) const {
    return KindIndexOf(stage.stageIndex()) == m_CurrentStageIndex;
}

// Offers the previous team only as a whole: one hero who is missing, locked, on a raid, out of
// stamina or of the wrong class empties the result.
std::vector<Engine::Ref<Hero>> ZoneSelectionManager::GetPreviousHeroes(const DarkZoneMission& mission) const {
    if (m_PreviousMissionHeroIds.empty() || !m_HeroManager) return {};
    // Used as a bit mask: a hero fits when the class has no bit outside it. With mask 6, classes 2
    // and 4 pass, while 1 fails because 1 & ~6 is 1.
    const auto mask = static_cast<int32_t>(mission.leaderType());
    std::vector<Engine::Ref<Hero>> heroes;
    for (const std::string& id : m_PreviousMissionHeroIds) {
        const auto hero = m_HeroManager->GetHero(id);
        const bool fits = hero && !hero->isLockedHero() && hero->heroRaidStatus() != RaidStatus::OnRaid &&
                          hero->darkZoneStamina() >= 1 && (static_cast<int32_t>(hero->classType()) & ~mask) == 0;
        if (!fits) return {};
        heroes.push_back(hero);
    }
    return heroes;
}

void ZoneSelectionManager::ScreenAnimationsFinished() {
    m_Opened = nullptr;
    NotificationChanged.Raise();
}

void ZoneSelectionManager::RecordOpened(const Engine::Ref<DarkZoneMission>& finished) {
    m_Opened = Engine::New<NewDarkZoneOpenedEvent>();
    m_Opened->darkZoneFinished = finished;
    // GetNextDarkZone takes a reference, so it is asked only when there is a finished mission.
    if (finished) m_Opened->newOpenedDarkZone = m_DarkZoneManager->GetNextDarkZone(*finished);
    NotificationChanged.Raise();
}

void ZoneSelectionManager::OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended) {
    const auto mission = ended->mission.As<DarkZoneMission>();
    // The event covers other missions too; those that are not dark-zone missions, or belong to the
    // other kind, are ignored.
    if (!mission || !IsOfKind(mission->stageIndex())) return;
    if (ended->playerWon)
        RecordOpened(mission);
    else
        m_Opened = nullptr;
    ParseHeroes();
}

void ZoneSelectionManager::OnQuickWin(const Engine::Ref<Tarnwick::Core::CommandAdded<QuickWinDarkZoneCommand>>& added) {
    // The command counts stages from 1 and IsOfKind from 0, so stage 1 is checked as index 0.
    if (!IsOfKind(added->command()->stage - 1)) return;
    RecordOpened(m_DarkZoneManager->currentDarkZone());
    ParseHeroes();
}

// A new ladder makes the old mission, note and team meaningless, so all three are dropped.
void ZoneSelectionManager::OnRefreshed() {
    m_Opened = nullptr;
    SetZoneStage(nullptr);
    m_PreviousMissionHeroIds.clear();
}

void ZoneSelectionManager::ParseHeroes() {
    // Cleared first, so that having no current mission leaves an empty team rather than an
    // outdated one.
    m_PreviousMissionHeroIds.clear();
    if (const auto& mission = m_DarkZoneManager->currentDarkZone()) m_PreviousMissionHeroIds = mission->heroIds();
}

}  // namespace Kelvo
