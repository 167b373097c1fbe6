#include "game/menu/tutorial/chain/GuiTutorialToMission.h"

#include "engine/scene/GameObject.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/hub/CampaignGameModeButton.h"
#include "game/menu/hub/GameModeLockedDialog.h"
#include "game/menu/hub/GameModesScreen.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/hub/ModeButtons.h"
#include "game/menu/hub/SocialLinksGui.h"
#include "game/menu/rewards/PlayerLevelUpDialog.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/dialog/CampaignDialog.h"
#include "game/modes/campaign/endscreen/CampaignEndScreen.h"
#include "game/modes/campaign/map/CampaignScreen.h"
#include "game/modes/campaign/map/records/CampaignGuiRecord.h"

namespace Kelvo {

KELVO_REGISTER(GuiTutorialToMission);

void GuiTutorialToMission::Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                                     Engine::Ref<CampaignManager> campaignManager,
                                     Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                     Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_GuiModule = std::move(guiModule);
    m_CampaignManager = std::move(campaignManager);
    m_Menu = menu.value;
    m_Overlays = Engine::New<GuiTutorialOverlays>(m_GuiModule, menu.value, localization.value);
    if (!menu.value) return;
    m_GameModesScreen = menu.value->Reference<GameModesScreen>();
    m_MissionScreen = menu.value->Reference<CampaignScreen>();
    m_CampaignDialog = menu.value->Reference<CampaignDialog>();
    m_PlayerLevelUpDialog = menu.value->Reference<PlayerLevelUpDialog>();
}

bool GuiTutorialToMission::CurrentScreenBusy() const {
    const auto screen = m_GuiModule->currentScreen();
    return screen && screen->isBusy();
}

Engine::Task<> GuiTutorialToMission::UntilScreenSet() {
    co_await Until([this] { return static_cast<bool>(m_GuiModule->currentScreen()); });
}

Engine::Task<> GuiTutorialToMission::LevelUpIfShownAsync() {
    const auto levelUp = WindowOf(m_PlayerLevelUpDialog);
    if (isRunning() && levelUp && levelUp->gameObject().activeInHierarchy())
        co_await IsLevelUpAsync(levelUp, m_Overlays);
}

Engine::Task<> GuiTutorialToMission::LeaveEndScreenAsync(Engine::Ref<CampaignEndScreen> end) {
    m_Overlays->ShowBlocker();
    co_await While([end] { return end && end->animating(); });
    m_Overlays->HideBlocker();
    co_await LevelUpIfShownAsync();
    if (end) m_Overlays->PointAt(end->continueButtonRectTransform());
    co_await Until([this] { return CurrentScreenBusy(); });
    m_Overlays->HidePointer();
}

Engine::Task<> GuiTutorialToMission::PointAtCampaignButtonAsync() {
    co_await Until([this] { return m_GuiModule->currentScreen() && !CurrentScreenBusy(); });
    co_await LevelUpIfShownAsync();
    if (!isRunning()) co_return;
    if (m_Overlays->blockerShown()) m_Overlays->HideBlocker();
    if (const auto modes = WindowOf(m_GameModesScreen)) m_Overlays->PointAt(modes->campaignButtonRectTransform);
}

Engine::Task<> GuiTutorialToMission::UntilMapActive() {
    co_await Until([this] {
        const auto map = WindowOf(m_MissionScreen);
        return map && map->gameObject().activeInHierarchy();
    });
}

Engine::Task<> GuiTutorialToMission::PointAtRecordAsync(Engine::Ref<CampaignGuiRecord> record) {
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

Engine::Task<> GuiTutorialToMission::PlayButtonTutorialAsync(bool instantHide) {
    m_Overlays->ShowBlocker();
    co_await Until([this] { return m_GuiModule->isDialogInIdleState(); });
    m_Overlays->HideBlocker();
    if (const auto dialog = WindowOf(m_CampaignDialog)) m_Overlays->PointAt(dialog->playButtonRectTransform());
    co_await While([this] { return m_GuiModule->isDialogInIdleState() || !m_GuiModule->visibleDialogs.empty(); });
    if (instantHide)
        m_Overlays->InstantHidePointer();
    else
        m_Overlays->HidePointer();
}

}  // namespace Kelvo
