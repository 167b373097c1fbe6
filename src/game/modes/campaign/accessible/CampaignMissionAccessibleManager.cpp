/*
 * Reports when the team has grown strong enough for a campaign mission that was out of reach. For
 * each difficulty it tracks the next mission while the team that can be filled in is too weak or
 * lacks a leader. Campaign or hero creation, an unlocked hard mode and opened missions refresh
 * what is tracked; hero upgrades and unlocks run CheckPower, which measures the tracked missions
 * again and raises MissionAccessAble. Campaign and heroes may be created in either order, so two
 * flags hold that refresh back until both are there.
 */
#include "game/modes/campaign/accessible/CampaignMissionAccessibleManager.h"

#include "engine/core/Log.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/SelectCampaignManager.h"
#include "game/modes/campaign/team/MissionHeroGUI.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/start/events/HeroUpgradeEvents.h"
#include "game/start/events/MissionOpenedEvents.h"

namespace Kelvo {

KELVO_REGISTER(CampaignMissionAccessibleManager);

void CampaignMissionAccessibleManager::Construct(
    Engine::Ref<CampaignManager> campaignManager, Engine::Ref<SelectCampaignManager> selectCampaignManager,
    Engine::Ref<HeroManager> heroManager, Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager,
    Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager) {
    m_CampaignManager = std::move(campaignManager);
    m_SelectCampaignManager = std::move(selectCampaignManager);
    m_HeroManager = std::move(heroManager);
    m_GameModesUnlockManager = std::move(gameModesUnlockManager.value);
    m_TutorialManager = std::move(tutorialManager.value);
}

Engine::Task<> CampaignMissionAccessibleManager::InitAsync() {
    m_CampaignManager->CampaignsCreated.Add(this, &CampaignMissionAccessibleManager::OnCampaignsCreated);
    m_HeroManager->HeroesCreated.Add(this, &CampaignMissionAccessibleManager::OnHeroesCreated);
    if (m_GameModesUnlockManager)
        m_GameModesUnlockManager->ModeUnlocked.Add(this, &CampaignMissionAccessibleManager::OnModeUnlocked);
    auto& bus = eventAggregator();
    disposables().Add(
        bus.Subscribe<Tarnwick::Core::IGetDataServerAction>(this, &CampaignMissionAccessibleManager::OnPlayerData));
    disposables().Add(
        bus.Subscribe<NewCampaignMissionOpenedEvent>(this, &CampaignMissionAccessibleManager::OnNewMissionOpened));
    disposables().Add(bus.Subscribe<HeroUpgradeEvent>(this, &CampaignMissionAccessibleManager::OnHeroUpgrade));
    disposables().Add(bus.Subscribe<HeroUnlockedEvent>(this, &CampaignMissionAccessibleManager::OnHeroUnlocked));
    co_await GameManager::InitAsync();
}

// Removes the handlers that InitAsync added by hand; the bus subscriptions were handed to
// disposables().
void CampaignMissionAccessibleManager::Dispose() {
    if (m_CampaignManager)
        m_CampaignManager->CampaignsCreated.Remove(this, &CampaignMissionAccessibleManager::OnCampaignsCreated);
    if (m_HeroManager) m_HeroManager->HeroesCreated.Remove(this, &CampaignMissionAccessibleManager::OnHeroesCreated);
    if (m_GameModesUnlockManager)
        m_GameModesUnlockManager->ModeUnlocked.Remove(this, &CampaignMissionAccessibleManager::OnModeUnlocked);
    GameManager::Dispose();
}

// Lowering both flags makes whichever creation event comes first wait for the other, so that the
// team is not measured with new missions and old heroes.
void CampaignMissionAccessibleManager::OnPlayerData(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) {
    m_MissionsReady = false;
    m_HeroesReady = false;
}

// Does the work only if the heroes came first; otherwise OnHeroesCreated does it, so one round of
// player data refreshes the tracking once both are there.
void CampaignMissionAccessibleManager::OnCampaignsCreated() {
    m_MissionsReady = true;
    if (!m_HeroesReady) return;
    UpdateMission(Difficulty::Normal);
    UpdateMission(Difficulty::Hard);
}

void CampaignMissionAccessibleManager::OnHeroesCreated() {
    m_HeroesReady = true;
    if (!m_MissionsReady) return;
    UpdateMission(Difficulty::Normal);
    UpdateMission(Difficulty::Hard);
}

void CampaignMissionAccessibleManager::OnModeUnlocked(GameModesGui::GameMode mode) {
    if (mode == GameModesGui::GameMode::HardMode) UpdateMission(Difficulty::Hard);
}

// A first win is published even when it opens nothing, and such an event is skipped. Only the
// difficulty being played is refreshed.
void CampaignMissionAccessibleManager::OnNewMissionOpened(
    const Engine::Ref<NewCampaignMissionOpenedEventOf<CampaignMission>>& event) {
    if (event && event->newOpenedMission) UpdateMission(m_CampaignManager->difficulty());
}

void CampaignMissionAccessibleManager::OnHeroUpgrade(const Engine::Ref<HeroUpgradeEvent>&) { CheckPower(); }

void CampaignMissionAccessibleManager::OnHeroUnlocked(const Engine::Ref<HeroUnlockedEvent>&) { CheckPower(); }

// Sums the team that GetAutoFillHeroes picks from heroes that are unlocked, not on a raid and of
// at least the mission's tier. Slots may be empty: 100 + 10 and 80 + 5 with one empty slot give
// 195. The first slot is the leader's, so hasLeader can be false while the power is above 0.
CampaignMissionAccessibleManager::TeamPower CampaignMissionAccessibleManager::GetPower(
    const CampaignMission& mission) const {
    const int32_t requiredTier = mission.requiredTier();
    const auto team = m_HeroManager->GetAutoFillHeroes(
        [requiredTier](const Hero& hero) {
            return !hero.isLockedHero() && hero.heroRaidStatus() != RaidStatus::OnRaid && hero.tier() >= requiredTier;
        },
        mission.leaderType(), mission.wingMenType(), mission.enemyProbabilities());
    TeamPower result;
    if (team.empty()) return result;
    for (const auto& hero : team)
        if (hero) {
            const HeroPowerAgainst against = HeroPowerAgainst::Of(*hero, mission.enemyProbabilities());
            result.power += against.power + against.bonus;
        }
    result.hasLeader = static_cast<bool>(team.front());
    return result;
}

// A mission is tracked only while it is open, unfinished and beyond the team. With 500 suggested,
// a team of 480 gets it tracked; one of 520 with a leader does not, so a mission already within
// reach is not reported later.
void CampaignMissionAccessibleManager::UpdateMission(Difficulty difficulty) {
    // A reference, so the reset and the assignment below reach the member itself. Resetting first
    // means that a way out without a match leaves nothing tracked.
    Engine::Ref<CampaignMission>& tracked = difficulty == Difficulty::Hard ? m_HardMission : m_NormalMission;
    tracked.Reset();
    auto mission = m_SelectCampaignManager->GetActualCampaignForDifficulty(difficulty);
    if (!mission) return;
    const TeamPower team = GetPower(*mission);
    const bool hard = difficulty == Difficulty::Hard;
    const bool locked = hard ? mission->lockedHard() : mission->lockedNormal();
    const bool finished = hard ? mission->finishedHard() : mission->finishedNormal();
    const int32_t suggested = hard ? mission->hardModeSuggestedPower() : mission->suggestedPower();
    if (!locked && !finished && (team.power < suggested || !team.hasLeader)) tracked = mission;
}

// Gives the tracked mission once the team has a leader and reaches the suggested power, an equal
// value being enough; otherwise null. UpdateMission then finds the same mission within reach and
// does not track it again, so a further upgrade does not repeat the report.
Engine::Ref<CampaignMission> CampaignMissionAccessibleManager::TakeIfAccessible(Difficulty difficulty) {
    // A copy, because UpdateMission resets the member while the caller still needs the mission.
    const Engine::Ref<CampaignMission> mission = trackedMission(difficulty);
    if (!mission) return {};
    const TeamPower team = GetPower(*mission);
    const int32_t suggested =
        difficulty == Difficulty::Hard ? mission->hardModeSuggestedPower() : mission->suggestedPower();
    if (!team.hasLeader || team.power < suggested) return {};
    UpdateMission(difficulty);
    return mission;
}

// During the tutorial nothing is taken, so the missions stay tracked and a check after it can
// still report them.
void CampaignMissionAccessibleManager::CheckPower() {
    if (m_TutorialManager && !m_TutorialManager->allTutorialsComplete()) {
        Engine::Log::Info("CampaignAccessible Tutorial on the way - ignoring new mission available");
        return;
    }
    // Both are taken before one is chosen, so the mission that is not reported leaves the tracking
    // too.
    const auto normal = TakeIfAccessible(Difficulty::Normal);
    const auto hard = TakeIfAccessible(Difficulty::Hard);
    // One report a check; of two, the one that asks less power, normal on a tie.
    if (normal && hard) {
        // Hard asking 400 against normal asking 450 reports hard; 450 against 450 reports normal.
        if (hard->hardModeSuggestedPower() < normal->suggestedPower())
            MissionAccessAble.Raise(hard, Difficulty::Hard);
        else
            MissionAccessAble.Raise(normal, Difficulty::Normal);
    } else if (normal) {
        MissionAccessAble.Raise(normal, Difficulty::Normal);
    } else if (hard) {
        MissionAccessAble.Raise(hard, Difficulty::Hard);
    }
}

}  // namespace Kelvo
