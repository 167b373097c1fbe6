#include "game/modes/zones/dark-zone/SelectDarkZoneManager.h"

#include <algorithm>

#include "framework/core/events/EventAggregator.h"
#include "framework/server/buffer/ServerActionsBuffer.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/modes/zones/dark-zone/DarkZoneManager.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/server/commands/missions/MissionCommands.h"

namespace Kelvo {

KELVO_REGISTER(NewDarkZoneOpenedEvent);
KELVO_REGISTER(SelectDarkZoneManager);

void SelectDarkZoneManager::Construct(Engine::Optional<Engine::Ref<DarkZoneManager>> darkZoneManager,
                                      Engine::Optional<Engine::Ref<HeroManager>> heroManager) {
    m_DarkZoneManager = std::move(darkZoneManager.value);
    m_HeroManager = std::move(heroManager.value);
}

Engine::Task<> SelectDarkZoneManager::InitAsync() {
    disposables().Add(eventAggregator().Subscribe<MissionEndedEvent>(this, &SelectDarkZoneManager::OnMissionEnded));
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::CommandAdded<QuickWinDarkZoneCommand>>(
        this, &SelectDarkZoneManager::OnQuickWin));
    if (m_DarkZoneManager) m_DarkZoneManager->data()->DarkZoneRefreshed.Add(this, &SelectDarkZoneManager::OnRefreshed);
    co_await GameManager::InitAsync();
}

void SelectDarkZoneManager::Dispose() {
    GameManager::Dispose();
    if (m_DarkZoneManager) m_DarkZoneManager->data()->DarkZoneRefreshed.RemoveAll(this);
}

bool SelectDarkZoneManager::IsRegular(int32_t stageIndex) const {
    const auto stage = m_DarkZoneManager ? m_DarkZoneManager->data()->GetStage(stageIndex) : nullptr;
    return stage && stage.As<RegularDarkZoneStage>();
}

int32_t SelectDarkZoneManager::GetRegularIndex(int32_t stageIndex) const {
    if (!IsRegular(stageIndex)) return 0;
    const auto& stages = m_DarkZoneManager->data()->regularStages();
    for (size_t i = 0; i < stages.size(); ++i)
        if (stages[i]->stageIndex() == stageIndex) return static_cast<int32_t>(i);
    return 0;
}

void SelectDarkZoneManager::SetZoneStage(const Engine::Ref<DarkZoneStageBase>& stage) {
    if (stage && !stage.As<AbyssalZoneStage>()) {
        m_CurrentStageIndex = GetRegularIndex(stage->stageIndex());
        m_CurrentDarkZone = stage->GetMission(0);
        return;
    }
    m_CurrentDarkZone = nullptr;
    m_CurrentStageIndex = 0;
}

void SelectDarkZoneManager::SetMission(const Engine::Ref<DarkZoneMission>& mission) {
    m_CurrentDarkZone = mission;
    m_CurrentStageIndex = mission ? GetRegularIndex(mission->stageIndex()) : 0;
}

void SelectDarkZoneManager::SetDefaultMissionIfNotSet() {
    if (m_CurrentDarkZone || !m_DarkZoneManager) return;
    const auto& stages = m_DarkZoneManager->data()->regularStages();
    if (stages.empty()) return;
    for (const auto& stage : stages)
        for (const auto& mission : stage->missions())
            if (!mission->isLocked() && !mission->isFinished()) return SetMission(mission);
    SetMission(stages.back()->GetLastMission());
}

void SelectDarkZoneManager::SetActualDarkZoneStage() {
    const auto& stages = m_DarkZoneManager ? m_DarkZoneManager->data()->regularStages()
                                           : std::vector<Engine::Ref<RegularDarkZoneStage>>{};
    Engine::Ref<DarkZoneStageBase> actual;
    for (const auto& stage : stages)
        if (stage->GetStageState() == DarkZoneStageBase::StageState::Opened || stage->isClaimable()) {
            actual = stage;
            break;
        }
    if (!actual && !stages.empty()) actual = stages.back();
    SetZoneStage(actual);
}

bool SelectDarkZoneManager::IsStageLocked(int32_t stageIndex) const {
    const auto& stages = m_DarkZoneManager->data()->regularStages();
    if (stageIndex < 0 || stageIndex >= static_cast<int32_t>(stages.size())) return true;
    return stages[static_cast<size_t>(stageIndex)]->isLocked();
}

bool SelectDarkZoneManager::IsCurrentStage(const DarkZoneStageBase& stage) const {
    return GetRegularIndex(stage.stageIndex()) == m_CurrentStageIndex;
}

std::vector<Engine::Ref<Hero>> SelectDarkZoneManager::GetPreviousHeroes(const DarkZoneMission& mission) const {
    if (m_PreviousMissionHeroIds.empty() || !m_HeroManager) return {};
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

void SelectDarkZoneManager::DarkZoneScreenAnimationsFinished() {
    m_DarkZoneOpened = nullptr;
    NotificationChanged.Raise();
}

void SelectDarkZoneManager::RecordOpened(const Engine::Ref<DarkZoneMission>& finished) {
    m_DarkZoneOpened = Engine::New<NewDarkZoneOpenedEvent>();
    m_DarkZoneOpened->darkZoneFinished = finished;
    if (finished) m_DarkZoneOpened->newOpenedDarkZone = m_DarkZoneManager->GetNextDarkZone(*finished);
    NotificationChanged.Raise();
}

void SelectDarkZoneManager::OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended) {
    const auto mission = ended->mission.As<DarkZoneMission>();
    if (!mission || !IsRegular(mission->stageIndex())) return;
    if (ended->playerWon)
        RecordOpened(mission);
    else
        m_DarkZoneOpened = nullptr;
    ParseHeroes();
}

void SelectDarkZoneManager::OnQuickWin(
    const Engine::Ref<Tarnwick::Core::CommandAdded<QuickWinDarkZoneCommand>>& added) {
    if (!IsRegular(added->command()->stage - 1)) return;
    RecordOpened(m_DarkZoneManager->currentDarkZone());
    ParseHeroes();
}

void SelectDarkZoneManager::OnRefreshed() {
    m_DarkZoneOpened = nullptr;
    SetZoneStage(nullptr);
    m_PreviousMissionHeroIds.clear();
}

void SelectDarkZoneManager::ParseHeroes() {
    m_PreviousMissionHeroIds.clear();
    const auto& mission = m_DarkZoneManager->currentDarkZone();
    if (mission) m_PreviousMissionHeroIds = mission->heroIds();
}

}  // namespace Kelvo
