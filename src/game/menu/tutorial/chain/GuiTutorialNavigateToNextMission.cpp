/*
 * Carries the player from the end screen or the game modes to the campaign map, then to the next
 * record and to Play. Script fixes the order of the stages, and subclasses steer it by overriding
 * m_Mission, for the target, and IsInMissionScreenAsync, for the way to the map. The target
 * decides both whether the step is already done and which id its menu part is closed with.
 */
#include "game/menu/tutorial/chain/GuiTutorialNavigateToNextMission.h"

#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/hub/GameModesScreen.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/campaign/endscreen/CampaignEndScreen.h"
#include "game/modes/campaign/map/CampaignScreen.h"
#include "game/modes/campaign/map/records/CampaignGuiRecord.h"

namespace Kelvo {

KELVO_REGISTER(GuiTutorialNavigateToNextMission);

namespace {

/// The record the map's selection names as the next to play.
constexpr int kFrontierRecord = -1;

}  // namespace

void GuiTutorialNavigateToNextMission::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    if (menu.value) m_EndScreen = menu.value->Reference<CampaignEndScreen>();
}

// The base's own target is mission 1; a step that leads elsewhere overrides this.
Engine::Ref<CampaignMission> GuiTutorialNavigateToNextMission::m_Mission() const {
    return m_CampaignManager->GetCampaign(1);
}

bool GuiTutorialNavigateToNextMission::IsMissionFinished() const {
    const auto mission = m_Mission();
    return mission && mission->finishedNormal();
}

Engine::Task<> GuiTutorialNavigateToNextMission::Script() {
    co_await UntilScreenSet();
    // With the target already won there is no mission end left to wait for, so the step ends
    // completely.
    if (IsMissionFinished()) {
        EndTutorial();
        co_return;
    }
    if (isRunning() && CurrentScreenIs<CampaignEndScreen>()) co_await LeaveEndScreenAsync(WindowOf(m_EndScreen));
    // Tested after the end screen has been left, so a player brought to the game modes by that
    // stage is picked up here. One already on the map passes both tests by.
    if (isRunning() && CurrentScreenIs<GameModesScreen>()) co_await NavigateToMissionScreenFromGameModeAsync();
    if (isRunning()) co_await IsInMissionScreenAsync();
    if (isRunning()) co_await SelectNextMissionAsync();
    if (isRunning()) co_await PlayButtonTutorialAsync(true);
    if (skipped()) m_Overlays->InstantHideAll();
    const auto mission = m_Mission();
    // Without its mission the step has nowhere to lead; it ends its part so that the chain is not held.
    EndMenuPartOfTutorial(mission ? mission->missionId() : 0);
}

Engine::Task<> GuiTutorialNavigateToNextMission::NavigateToMissionScreenFromGameModeAsync() {
    co_await PointAtCampaignButtonAsync();
    if (!isRunning()) co_return;
    // The pointer stays until the screen turns busy, which marks the start of the change to the
    // map.
    co_await Until([this] { return CurrentScreenBusy(); });
    m_Overlays->HidePointer();
}

Engine::Task<> GuiTutorialNavigateToNextMission::IsInMissionScreenAsync() {
    co_await Until([this] { return CurrentScreenIs<CampaignScreen>(); });
}

Engine::Task<> GuiTutorialNavigateToNextMission::SelectNextMissionAsync() {
    const auto map = WindowOf(m_MissionScreen);
    if (!map) co_return;
    m_Overlays->ShowBlocker();
    // Swiping is dealt with before the record is framed, so the map does not move away under the
    // pointer.
    if (isRunning()) co_await map->TutorialDisableSwipeAsync();
    co_await PointAtRecordAsync(map->GetCampaignRecord(kFrontierRecord));
}

}  // namespace Kelvo
