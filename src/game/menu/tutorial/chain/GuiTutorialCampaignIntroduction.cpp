/*
 * Runs the introduction as one coroutine that awaits its stages in turn, with the pointer, map and
 * play-button helpers taken from the base class. Waits made with Until and While also end when the
 * step stops running, so the script tests isRunning() again before it enters the next stage. A
 * skip therefore falls through to the overlay clean-up and the closing call at the bottom.
 */
#include "game/menu/tutorial/chain/GuiTutorialCampaignIntroduction.h"

#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/hub/GameModesScreen.h"
#include "game/menu/tutorial/TutorialEndScreen.h"
#include "game/model/data/core/TutorialData.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/campaign/map/CampaignScreen.h"
#include "game/modes/campaign/map/records/CampaignGuiRecord.h"

namespace Kelvo {

KELVO_REGISTER(GuiTutorialCampaignIntroduction);

namespace {

constexpr int32_t kIntroductionMission = 1;

}  // namespace

void GuiTutorialCampaignIntroduction::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    if (menu.value) m_TutorialEndScreen = menu.value->Reference<TutorialEndScreen>();
}

std::string GuiTutorialCampaignIntroduction::m_Id() const {
    return TutorialData::TUTORIAL_GUI_CAMPAIGN_INTRODUCTION_ID;
}

Engine::Task<> GuiTutorialCampaignIntroduction::Script() {
    co_await UntilScreenSet();
    const auto first = m_CampaignManager->GetCampaign(kIntroductionMission);
    // A mission already won will not end again for this step, so the whole step ends here instead
    // of its menu part. A null mission counts as not finished.
    if (first && first->finishedNormal()) {
        EndTutorial();
        co_return;
    }
    if (isRunning() && CurrentScreenIs<TutorialEndScreen>()) co_await NavigateToGameModeFromEndAsync();
    if (isRunning()) co_await Until([this] { return CurrentScreenIs<GameModesScreen>(); });
    if (isRunning()) co_await SwitchToCampaignScreenAsync();
    if (isRunning()) co_await CampaignScreenTutorialAsync();
    if (isRunning()) co_await PlayButtonTutorialAsync(false);
    if (skipped()) m_Overlays->InstantHideAll();
    // Reached after a skip as well; with no mission object the id falls back to 1.
    EndMenuPartOfTutorial(first ? first->missionId() : kIntroductionMission);
}

Engine::Task<> GuiTutorialCampaignIntroduction::NavigateToGameModeFromEndAsync() {
    const auto end = WindowOf(m_TutorialEndScreen);
    m_Overlays->ShowBlocker();
    co_await While([end] { return end && end->animating; });
    m_Overlays->HideBlocker();
    if (end) m_Overlays->PointAt(end->continueButtonRectTransform());
    // The screen turning busy is taken as the sign that the button was pressed; the blocker then
    // covers the change of screen.
    co_await Until([this] { return CurrentScreenBusy(); });
    m_Overlays->HidePointer();
    m_Overlays->ShowBlocker();
}

Engine::Task<> GuiTutorialCampaignIntroduction::SwitchToCampaignScreenAsync() {
    co_await PointAtCampaignButtonAsync();
    // After a skip the pointer is left to InstantHideAll in the script.
    if (!isRunning()) co_return;
    co_await UntilMapActive();
    m_Overlays->HidePointer();
}

Engine::Task<> GuiTutorialCampaignIntroduction::CampaignScreenTutorialAsync() {
    const auto map = WindowOf(m_MissionScreen);
    if (!map) co_return;
    m_Overlays->ShowBlocker();
    co_await map->StartCampaignTutorialAsync();
    co_await PointAtRecordAsync(map->GetCampaignRecord(0));
}

}  // namespace Kelvo
