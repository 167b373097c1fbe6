/*
 * Fills the entry page of the daily operations and leads from it to the info dialog and back to
 * the hub. Construct stores optional services and window references, which are checked before use,
 * so a page with parts missing still shows what it can. Initialize refreshes the hero, the buttons
 * and the badge, and may then open the info dialog after an unlock. Notification updates refresh
 * the badge between ConnectEvents and DisconnectEvents, while the click handlers stay from
 * FirstInitialize to OnDestroy.
 */
#include "game/modes/zones/gui/DailyOpsScreen.h"

#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/badges/DailyOpsGuiNotification.h"
#include "game/menu/badges/GuiNotificationManager.h"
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
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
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
        .Field("m_HeroName", &DailyOpsScreen::m_HeroName)
        .Field("m_HeroImage", &DailyOpsScreen::m_HeroImage)
        .Field("m_MenuNotification", &DailyOpsScreen::m_MenuNotification)
        .Field("m_DailyOpButtons", &DailyOpsScreen::m_DailyOpButtons);
}

void DailyOpsScreen::Construct(Engine::Optional<Engine::Ref<DailyOpsManager>> dailyOpsManager,
                               Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                               Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks,
                               Engine::Optional<Engine::Ref<SelectDailyOpsManager>> selection,
                               Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                               Engine::Optional<Engine::Ref<HeroBigTextureManager>> heroTextures,
                               Engine::Optional<Engine::Ref<GuiNotificationManager>> notifications) {
    m_DailyOpsManager = std::move(dailyOpsManager.value);
    m_Unlocks = std::move(unlocks.value);
    m_Selection = std::move(selection.value);
    m_HeroManager = std::move(heroManager.value);
    // The picture helper takes over the texture manager; the screen keeps no reference of its own
    // to it.
    m_HeroPicture.Use(std::move(heroTextures.value));
    m_Notifications = std::move(notifications.value);
    // Without a menu these references stay null, and the info and close handlers then do nothing.
    if (menu.value) {
        m_MissionsScreen = menu.value->Reference<DailyOpsMissionsScreen>();
        m_GameModesScreen = menu.value->Reference<GameModesScreen>();
        m_InfoDialog = menu.value->Reference<DailyOpInfoDialog>();
    }
}

void DailyOpsScreen::FirstInitialize() {
    GUIScreen::FirstInitialize();
    // The flag keeps a repeated call from adding the handlers twice, which would run them twice
    // for one click.
    if (!m_Connected) {
        if (m_CloseButton) m_CloseButton->onClick.Add(this, &DailyOpsScreen::OnCloseClicked);
        if (m_InfoButton) m_InfoButton->onClick.Add(this, &DailyOpsScreen::OnInfoClicked);
        m_Connected = true;
    }
}

void DailyOpsScreen::Initialize() {
    GUIScreen::Initialize();
    // ShowTodayHero dereferences the manager, so without one the page is left as it was and the
    // unlock notice stays unseen.
    if (!m_DailyOpsManager) return;
    ShowTodayHero();
    const auto& categories = SelectDailyOpsManager::categories;
    // Buttons and categories are paired by index, so the order of the button list must follow the
    // order of the categories. The loop stops at the shorter list, and an empty slot does not
    // shift the rest: with a null at index 1, the button at index 2 still gets the category at
    // index 2. Without a selection the button receives a null reward.
    for (size_t i = 0; i < m_DailyOpButtons.size() && i < categories.size(); ++i)
        if (m_DailyOpButtons[i])
            m_DailyOpButtons[i]->Initialize(
                categories[i], m_Selection ? m_Selection->GetItemGameRewardForCategory(categories[i]) : nullptr);
    UpdateNotification();
    // The first visit after the unlock ends the unlock's notice and explains the mode.
    const auto unlockRecord = m_Unlocks ? m_Unlocks->data() : nullptr;
    if (!unlockRecord || !unlockRecord->IsScreenUnlockNotification(GameModesGui::GameMode::DailyOp)) return;
    // Marked as seen before the dialog opens, so the next Initialize does not bring the
    // explanation up again.
    unlockRecord->SetUnlockAsSeen(GameModesGui::GameMode::DailyOp, true);
    OnInfoClicked();
}

void DailyOpsScreen::ShowTodayHero() {
    // The element is worked out when Initialize runs, so a page left open over the change of day
    // keeps its hero until the next Initialize.
    const ElementType today = DailyOpsGui::GetTodayElement(*m_DailyOpsManager);
    const auto hero =
        m_HeroManager ? m_HeroManager->GetHero(ElementTypeGui::GetHeroIdForButton(today)) : Engine::Ref<Hero>();
    // The hint depends on the element alone and is set even when no hero was found.
    if (m_HeroHint && localization)
        m_HeroHint->SetText(localization->Localize(ElementTypeGui::GetHeroHintForDailyOperations(today)));
    // A missing hero gives an empty name, which wipes the one left from an earlier showing.
    if (m_HeroName) m_HeroName->SetText(hero ? hero->name() : std::string());
    m_HeroPicture.Show(hero, m_HeroImage);
}

void DailyOpsScreen::UpdateNotification() {
    // Without a notification manager the badge is switched off rather than left in its last state.
    if (m_MenuNotification)
        m_MenuNotification->SetActive(m_Notifications &&
                                      m_Notifications->HasOtherNotification({&typeid(DailyOpsGuiNotification)}));
}

void DailyOpsScreen::OnUpdateNotification(Engine::Ref<GuiNotification> notification) {
    // This mode's own badge does not count as news elsewhere.
    if (notification && notification.As<DailyOpsGuiNotification>()) return;
    // A null notification also gets here; the badge is worked out afresh from the manager, not
    // from the argument.
    UpdateNotification();
}

void DailyOpsScreen::ConnectEvents() {
    GUIScreen::ConnectEvents();
    if (m_Notifications) m_Notifications->UpdateNotification.Add(this, &DailyOpsScreen::OnUpdateNotification);
}

void DailyOpsScreen::DisconnectEvents() {
    // Taken off before the base class disconnects, the reverse of the order in ConnectEvents.
    if (m_Notifications) m_Notifications->UpdateNotification.RemoveAll(this);
    GUIScreen::DisconnectEvents();
}

void DailyOpsScreen::OnDisable() {
    // The picture is dropped while the screen is disabled; ShowTodayHero puts it back on the next
    // Initialize.
    m_HeroPicture.Clear();
    GUIScreen::OnDisable();
}

void DailyOpsScreen::OnInfoClicked() {
    if (const auto dialog = m_InfoDialog ? m_InfoDialog->Value() : nullptr) m_GuiModule->ShowDialog(dialog);
}

void DailyOpsScreen::OnCloseClicked() {
    // The back action comes here too, through OnBack. If the hub cannot be resolved, the screen
    // simply stays open.
    if (const auto hub = m_GameModesScreen ? m_GameModesScreen->Value() : nullptr)
        hub->ShowScreenScrolledTo(GameModesGui::GameMode::DailyOp);
}

void DailyOpsScreen::OnDestroy() {
    // The flag is false when FirstInitialize did not run, and then there are no handlers to take
    // off.
    if (m_Connected)
        for (const auto& button : {m_CloseButton, m_InfoButton})
            if (button) button->onClick.RemoveAll(this);
    GUIScreen::OnDestroy();
}

}  // namespace Kelvo
