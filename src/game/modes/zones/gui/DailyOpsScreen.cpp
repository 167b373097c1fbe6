#include "game/modes/zones/gui/DailyOpsScreen.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/chrome/unlocks/GameModesUnlockData.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/hub/CampaignGameModeButton.h"
#include "game/menu/hub/EndScreensGuiManager.h"
#include "game/menu/hub/GameModeLockedDialog.h"
#include "game/menu/hub/GameModesScreen.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/hub/ModeButtons.h"
#include "game/menu/hub/SocialLinksGui.h"
#include "game/model/presets/TypeGui.h"
#include "game/modes/zones/daily-ops/DailyOpsManager.h"
#include "game/modes/zones/daily-ops/SelectDailyOpsManager.h"
#include "game/modes/zones/gui/DailyOpsCategoryButton.h"
#include "game/modes/zones/gui/DailyOpsGui.h"
#include "game/modes/zones/gui/DailyOpsMissionsScreen.h"
#include "game/modes/zones/gui/ZoneInfoDialog.h"

namespace Kelvo {

KELVO_REGISTER(DailyOpsScreen);

void DailyOpsScreen::Describe(Engine::Type<DailyOpsScreen>& type) {
    type.Name("Kelvo::DailyOpsScreen")
        .Base<Tarnwick::Core::GUIScreen>()
        .Field("m_CloseButton", &DailyOpsScreen::m_CloseButton)
        .Field("m_InfoButton", &DailyOpsScreen::m_InfoButton)
        .Field("m_HeroHint", &DailyOpsScreen::m_HeroHint)
        .Field("m_DailyOpButtons", &DailyOpsScreen::m_DailyOpButtons);
}

void DailyOpsScreen::Construct(Engine::Optional<Engine::Ref<DailyOpsManager>> dailyOpsManager,
                               Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                               Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks) {
    m_DailyOpsManager = std::move(dailyOpsManager.value);
    m_Unlocks = std::move(unlocks.value);
    if (menu.value) {
        m_MissionsScreen = menu.value->Reference<DailyOpsMissionsScreen>();
        m_GameModesScreen = menu.value->Reference<GameModesScreen>();
        m_InfoDialog = menu.value->Reference<DailyOpInfoDialog>();
    }
}

void DailyOpsScreen::FirstInitialize() {
    GUIScreen::FirstInitialize();
    if (!m_Connected) {
        if (m_CloseButton) m_CloseButton->onClick.Add(this, &DailyOpsScreen::OnCloseClicked);
        if (m_InfoButton) m_InfoButton->onClick.Add(this, &DailyOpsScreen::OnInfoClicked);
        m_Connected = true;
    }
}

void DailyOpsScreen::Initialize() {
    GUIScreen::Initialize();
    if (!m_DailyOpsManager) return;
    const ElementType today = DailyOpsGui::GetTodayElement(*m_DailyOpsManager);
    if (m_HeroHint && localization)
        m_HeroHint->SetText(localization->Localize(ElementTypeGui::GetHeroHintForDailyOperations(today)));
    const auto missions = m_MissionsScreen ? m_MissionsScreen->Value() : nullptr;
    const auto& categories = SelectDailyOpsManager::categories;
    for (size_t i = 0; i < m_DailyOpButtons.size() && i < categories.size(); ++i)
        if (m_DailyOpButtons[i]) m_DailyOpButtons[i]->Initialize(categories[i], missions);
    // The first visit after the unlock ends the unlock's notice and explains the mode.
    const auto unlockRecord = m_Unlocks ? m_Unlocks->data() : nullptr;
    if (!unlockRecord || !unlockRecord->IsScreenUnlockNotification(GameModesGui::GameMode::DailyOp)) return;
    unlockRecord->SetUnlockAsSeen(GameModesGui::GameMode::DailyOp, true);
    OnInfoClicked();
}

void DailyOpsScreen::OnInfoClicked() {
    if (const auto dialog = m_InfoDialog ? m_InfoDialog->Value() : nullptr) m_GuiModule->ShowDialog(dialog);
}

void DailyOpsScreen::OnCloseClicked() {
    if (const auto hub = m_GameModesScreen ? m_GameModesScreen->Value() : nullptr)
        hub->ShowScreenScrolledTo(GameModesGui::GameMode::DailyOp);
}

void DailyOpsScreen::OnDestroy() {
    if (m_Connected)
        for (const auto& button : {m_CloseButton, m_InfoButton})
            if (button) button->onClick.RemoveAll(this);
    GUIScreen::OnDestroy();
}

}  // namespace Kelvo
