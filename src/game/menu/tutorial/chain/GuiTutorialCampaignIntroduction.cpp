#include "game/menu/tutorial/chain/GuiTutorialCampaignIntroduction.h"

#include "engine/scene/GameObject.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/hub/CampaignGameModeButton.h"
#include "game/menu/hub/GameModeLockedDialog.h"
#include "game/menu/hub/GameModesScreen.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/hub/ModeButtons.h"
#include "game/menu/hub/SocialLinksGui.h"
#include "game/menu/rewards/PlayerLevelUpDialog.h"
#include "game/menu/tutorial/TutorialEndScreen.h"
#include "game/menu/tutorial/chain/GuiTutorialOverlays.h"
#include "game/model/data/core/TutorialData.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/campaign/dialog/CampaignDialog.h"
#include "game/modes/campaign/map/CampaignScreen.h"
#include "game/modes/campaign/map/records/CampaignGuiRecord.h"

namespace Kelvo {

KELVO_REGISTER(GuiTutorialCampaignIntroduction);

namespace {

constexpr int32_t kFirstMission = 1;

}  // namespace

void GuiTutorialCampaignIntroduction::Construct(
    Engine::Ref<Tarnwick::Core::GUIModule> guiModule, Engine::Ref<CampaignManager> campaignManager,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_GuiModule = std::move(guiModule);
    m_CampaignManager = std::move(campaignManager);
    m_Overlays = Engine::New<GuiTutorialOverlays>(m_GuiModule, menu.value, localization.value);
    if (!menu.value) return;
    m_GameModesScreen = menu.value->Reference<GameModesScreen>();
    m_MissionScreen = menu.value->Reference<CampaignScreen>();
    m_TutorialEndScreen = menu.value->Reference<TutorialEndScreen>();
    m_CampaignDialog = menu.value->Reference<CampaignDialog>();
    m_PlayerLevelUpDialog = menu.value->Reference<PlayerLevelUpDialog>();
}

std::string GuiTutorialCampaignIntroduction::m_Id() const {
    return TutorialData::TUTORIAL_GUI_CAMPAIGN_INTRODUCTION_ID;
}

void GuiTutorialCampaignIntroduction::StartTutorial() { StartRoutine(Script()); }

template <class T>
bool GuiTutorialCampaignIntroduction::CurrentScreenIs() const {
    const auto screen = m_GuiModule->currentScreen();
    return static_cast<bool>(screen.As<T>());
}

Engine::Task<> GuiTutorialCampaignIntroduction::Script() {
    GuiTutorial::StartTutorial();
    co_await Until([this] { return static_cast<bool>(m_GuiModule->currentScreen()); });
    const auto first = m_CampaignManager->GetCampaign(kFirstMission);
    if (first && first->finishedNormal()) {
        EndTutorial();
        co_return;
    }
    if (isRunning() && CurrentScreenIs<TutorialEndScreen>()) co_await NavigateToGameModeFromEndAsync();
    if (isRunning()) co_await IsInGameModesScreenAsync();
    if (isRunning()) co_await SwitchToCampaignScreenAsync();
    if (isRunning()) co_await CampaignScreenTutorialAsync();
    if (isRunning()) co_await PlayButtonTutorialAsync();
    if (skipped()) m_Overlays->InstantHideAll();
    const auto mission = m_CampaignManager->GetCampaign(kFirstMission);
    EndMenuPartOfTutorial(mission ? mission->missionId() : kFirstMission);
}

Engine::Task<> GuiTutorialCampaignIntroduction::NavigateToGameModeFromEndAsync() {
    const auto end = WindowOf(m_TutorialEndScreen);
    m_Overlays->ShowBlocker();
    co_await While([end] { return end && end->animating; });
    m_Overlays->HideBlocker();
    if (end) m_Overlays->PointAt(end->continueButtonRectTransform());
    co_await Until([this] {
        const auto screen = m_GuiModule->currentScreen();
        return screen && screen->isBusy();
    });
    m_Overlays->HidePointer();
    m_Overlays->ShowBlocker();
}

Engine::Task<> GuiTutorialCampaignIntroduction::IsInGameModesScreenAsync() {
    co_await Until([this] { return CurrentScreenIs<GameModesScreen>(); });
}

Engine::Task<> GuiTutorialCampaignIntroduction::SwitchToCampaignScreenAsync() {
    co_await Until([this] {
        const auto screen = m_GuiModule->currentScreen();
        return screen && !screen->isBusy();
    });
    const auto levelUp = WindowOf(m_PlayerLevelUpDialog);
    if (isRunning() && levelUp && levelUp->gameObject().activeInHierarchy())
        co_await IsLevelUpAsync(levelUp, m_Overlays);
    if (!isRunning()) co_return;
    if (m_Overlays->blockerShown()) m_Overlays->HideBlocker();
    if (const auto modes = WindowOf(m_GameModesScreen)) m_Overlays->PointAt(modes->campaignButtonRectTransform);
    co_await Until([this] {
        const auto map = WindowOf(m_MissionScreen);
        return map && map->gameObject().activeInHierarchy();
    });
    m_Overlays->HidePointer();
}

Engine::Task<> GuiTutorialCampaignIntroduction::CampaignScreenTutorialAsync() {
    m_Overlays->ShowBlocker();
    const auto map = WindowOf(m_MissionScreen);
    if (!map) co_return;
    co_await map->StartCampaignTutorialAsync();
    const auto record = map->GetCampaignRecord(0);
    if (!record) co_return;
    co_await Until([record] { return static_cast<bool>(record->synchronizationTween()); });
    m_Overlays->HideBlocker();
    m_Overlays->PointAtRecord(record->rectTransform, record->synchronizationTween());
    co_await Until([this] {
        const auto& dialogs = m_GuiModule->visibleDialogs;
        return !dialogs.empty() && dialogs.front().Lock().As<CampaignDialog>();
    });
    m_Overlays->HidePointer();
}

Engine::Task<> GuiTutorialCampaignIntroduction::PlayButtonTutorialAsync() {
    m_Overlays->ShowBlocker();
    co_await Until([this] { return m_GuiModule->isDialogInIdleState(); });
    m_Overlays->HideBlocker();
    if (const auto dialog = WindowOf(m_CampaignDialog)) m_Overlays->PointAt(dialog->playButtonRectTransform());
    co_await While([this] { return m_GuiModule->isDialogInIdleState() || !m_GuiModule->visibleDialogs.empty(); });
    m_Overlays->HidePointer();
}

}  // namespace Kelvo
