#include "game/modes/zones/gui/DarkZoneScreen.h"
#include "game/model/heroes/HeroManager.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/formatting/TimeTools.h"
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
#include "game/model/data/core/WalletData.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/campaign/records/GuiParts.h"
#include "game/modes/zones/dark-zone/DarkZoneManager.h"
#include "game/modes/zones/dark-zone/SelectDarkZoneManager.h"
#include "game/modes/zones/gui/AbyssalZoneScreen.h"
#include "game/modes/zones/gui/AbyssalZoneUnlockDialog.h"
#include "game/modes/zones/gui/DarkZoneCongratulationsDialog.h"
#include "game/modes/zones/gui/DarkZoneDialog.h"
#include "game/modes/zones/gui/DarkZoneStageGui.h"

namespace Kelvo {

KELVO_REGISTER(DarkZoneScreen);

namespace {
using GuiParts::SetActive;
using GuiParts::SetText;
using Tarnwick::Core::NumberFormatting;
}  // namespace

void DarkZoneScreen::Describe(Engine::Type<DarkZoneScreen>& type) {
    using S = DarkZoneScreen;
    type.Name("Kelvo::DarkZoneScreen")
        .Base<Tarnwick::Core::GUIScreen>()
        .Field("m_Title", &S::m_Title)
        .Field("m_TimeText", &S::m_TimeText)
        .Field("m_WaitingText", &S::m_WaitingText)
        .Field("m_StageGui", &S::m_StageGui)
        .Field("m_PreviousButton", &S::m_PreviousButton)
        .Field("m_NextButton", &S::m_NextButton)
        .Field("m_ResetButton", &S::m_ResetButton)
        .Field("m_ResetPrice", &S::m_ResetPrice)
        .Field("m_ShopButton", &S::m_ShopButton)
        .Field("m_CloseButton", &S::m_CloseButton)
        .Field("m_AbyssalZoneButton", &S::m_AbyssalZoneButton);
}

void DarkZoneScreen::Construct(Engine::Ref<DarkZoneManager> darkZoneManager,
                               Engine::Ref<SelectDarkZoneManager> selection,
                               Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                               Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog,
                               Engine::Optional<Engine::Ref<Wallet>> wallet,
                               Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks) {
    m_DarkZoneManager = std::move(darkZoneManager);
    m_Selection = std::move(selection);
    m_ConfirmDialog = std::move(confirmDialog.value);
    m_Wallet = std::move(wallet.value);
    m_Unlocks = std::move(unlocks.value);
    if (menu.value) {
        m_GameModesScreen = menu.value->Reference<GameModesScreen>();
        m_Dialog = menu.value->Reference<DarkZoneDialog>();
        m_CongratulationsDialog = menu.value->Reference<DarkZoneCongratulationsDialog>();
        m_AbyssalZoneScreen = menu.value->Reference<AbyssalZoneScreen>();
        m_AbyssalUnlockDialog = menu.value->Reference<AbyssalZoneUnlockDialog>();
    }
}

void DarkZoneScreen::FirstInitialize() {
    GUIScreen::FirstInitialize();
    if (!m_Connected) {
        using S = DarkZoneScreen;
        const std::pair<Engine::Ref<Engine::Button>, void (S::*)()> buttons[] = {
            {m_PreviousButton, &S::OnPreviousStageClicked},
            {m_NextButton, &S::OnNextStageClicked},
            {m_ResetButton, &S::OnResetClicked},
            {m_ShopButton, &S::OnShopClicked},
            {m_CloseButton, &S::OnCloseClicked},
            {m_AbyssalZoneButton, &S::OnAbyssalZoneClicked}};
        for (const auto& [button, handler] : buttons)
            if (button) button->onClick.Add(this, handler);
        m_Connected = true;
    }
    m_Selection->SetDefaultMissionIfNotSet();
}

void DarkZoneScreen::Initialize() {
    GUIScreen::Initialize();
    // Every load of the record empties the selection: the page then opens on the stage with something to do.
    if (!m_Selection->currentDarkZone()) m_Selection->SetActualDarkZoneStage();
    ShowPage();
    PlayOpenedAnimation();
    m_IsCompleted = m_WasClaimed = m_DarkZoneManager->data()->isCompleted();
    ShowQuickWinNotice();
    ShowAbyssalUnlockNotice();
    // TODO(zones): the congratulations dialog, and the info dialog of the first visit.
    const auto unlockRecord = m_Unlocks ? m_Unlocks->data() : nullptr;
    if (unlockRecord && unlockRecord->IsScreenUnlockNotification(GameModesGui::GameMode::DarkZone))
        unlockRecord->SetUnlockAsSeen(GameModesGui::GameMode::DarkZone, true);
}

void DarkZoneScreen::ConnectEvents() {
    GUIScreen::ConnectEvents();
    m_DarkZoneManager->data()->DarkZoneRefreshed.Add(this, &DarkZoneScreen::OnRefreshed);
}

void DarkZoneScreen::DisconnectEvents() {
    m_DarkZoneManager->data()->DarkZoneRefreshed.RemoveAll(this);
    GUIScreen::DisconnectEvents();
}

void DarkZoneScreen::ShowPage() {
    const auto& stages = m_DarkZoneManager->data()->regularStages();
    const auto count = static_cast<int32_t>(stages.size());
    m_ShownTime = -1;
    SetActive(m_WaitingText, count < 1);
    SetActive(m_StageGui, count > 0);
    SetActive(m_ResetButton, count > 0);
    SetActive(m_AbyssalZoneButton, count > 0 && !m_DarkZoneManager->data()->abyssalStages().empty());
    const int32_t price = m_DarkZoneManager->data()->isFirstDarkZone() ? 0 : m_DarkZoneManager->data()->resetCost();
    SetText(m_ResetPrice, NumberFormatting::Format(price));
    if (count < 1) {
        SetText(m_Title, "");
        if (m_PreviousButton) m_PreviousButton->SetInteractable(false);
        if (m_NextButton) m_NextButton->SetInteractable(false);
        return;
    }
    m_SelectedIndex = std::clamp(m_Selection->currentDarkZoneStageIndex(), 0, count - 1);
    const auto& stage = stages[static_cast<size_t>(m_SelectedIndex)];
    if (localization)
        SetText(m_Title, localization->LocalizeFormat("ID_StageXY", {NumberFormatting::Format(stage->guiStageNumber()),
                                                                     NumberFormatting::Format(count)}));
    if (m_StageGui)
        m_StageGui->Initialize(
            m_DarkZoneManager, stage, [this](const auto& mission) { OnMissionTapped(mission); },
            [this] { OnAfterClaim(); });
    if (m_PreviousButton) m_PreviousButton->SetInteractable(m_SelectedIndex > 0);
    if (m_NextButton) m_NextButton->SetInteractable(m_SelectedIndex + 1 < count);
}

void DarkZoneScreen::PlayOpenedAnimation() {
    const auto& opened = m_Selection->darkZoneOpened();
    if (!opened || !m_TweenList.empty()) return;
    const float end = m_StageGui ? m_StageGui->AnimateOpened(*opened) : 0.0f;
    m_TweenList.push_back(Engine::Tween::DelayedCall(
        end,
        [this] {
            m_TweenList.clear();
            m_Selection->DarkZoneScreenAnimationsFinished();
        },
        this));
}

void DarkZoneScreen::ShowQuickWinNotice() {
    const auto& data = m_DarkZoneManager->data();
    if (data->isQuickWinLocked() || data->wasQuickWinUnlockShown() || !m_ConfirmDialog || !localization) return;
    data->QuickWinUnlockShown();
    m_ConfirmDialog->ShowDialog(ConfirmDialog::ConfirmData::CreateOneButtonDialog(
        localization->Localize("ID_DarkZoneQuickWinUnlocked"),
        localization->Localize("ID_DarkZoneQuickWinUnlockedDescription"), [](bool) {}, localization->Localize("ID_Ok"),
        false));
}

void DarkZoneScreen::ShowAbyssalUnlockNotice() {
    const auto& data = m_DarkZoneManager->data();
    if (!data->isDarkZoneCompleted() || data->abyssalStages().empty() || data->wasAbyssalZoneUnlockShown()) return;
    if (const auto dialog = m_AbyssalUnlockDialog ? m_AbyssalUnlockDialog->Value() : nullptr)
        m_GuiModule->ShowDialog(dialog);
}

void DarkZoneScreen::OnDisable() {
    // Leaving ends the animation as if it had played; its end empties the list, so it is walked as a copy.
    const std::vector<Engine::Tween> tweens = std::move(m_TweenList);
    m_TweenList.clear();
    for (Engine::Tween tween : tweens) tween.Kill(true);
    GUIScreen::OnDisable();
}

void DarkZoneScreen::ChangeStageTo(int32_t index) {
    const auto& stages = m_DarkZoneManager->data()->regularStages();
    if (index < 0 || index >= static_cast<int32_t>(stages.size())) return;
    m_Selection->SetZoneStage(stages[static_cast<size_t>(index)]);
    ShowPage();
}

void DarkZoneScreen::OnMissionTapped(const Engine::Ref<DarkZoneMission>& mission) {
    m_Selection->SetMission(mission);
    if (const auto dialog = m_Dialog ? m_Dialog->Value() : nullptr) m_GuiModule->ShowDialog(dialog);
}

void DarkZoneScreen::OnAfterClaim() {
    const auto& data = m_DarkZoneManager->data();
    m_IsCompleted = data->isCompleted();
    if (!data->isDarkZoneCompleted()) {
        ChangeStageTo(m_SelectedIndex + 1);
        return;
    }
    // The regular ladder is won: a player who knows the abyssal zone goes on there.
    if (!data->abyssalStages().empty() && data->seenAbyssalMode()) OnAbyssalZoneClicked();
}

void DarkZoneScreen::OnRefreshed() {
    m_Selection->SetActualDarkZoneStage();
    ShowPage();
}

void DarkZoneScreen::ShowCongratulationsWhenIdle() {
    if (!m_IsCompleted || m_WasClaimed || !m_TweenList.empty()) return;
    if (!m_GuiModule->isDialogInIdleState() || !m_GuiModule->visibleDialogs.empty()) return;
    m_WasClaimed = true;
    if (const auto dialog = m_CongratulationsDialog ? m_CongratulationsDialog->Value() : nullptr)
        m_GuiModule->ShowDialog(dialog);
}

void DarkZoneScreen::Update() {
    ShowCongratulationsWhenIdle();
    if (!m_TimeText) return;
    const int32_t seconds = m_DarkZoneManager->data()->timeRemaining();
    const int32_t shown = seconds / Tarnwick::Core::TimeTools::GetRelevantSeconds(seconds);
    if (shown == m_ShownTime || !localization) return;
    m_ShownTime = shown;
    m_TimeText->SetText(
        localization->LocalizeFormat("ID_DarkZoneResetsInX", {NumberFormatting::FormatTime(seconds, *localization)}));
}

void DarkZoneScreen::OnResetClicked() {
    if (!m_ConfirmDialog || !localization) return;
    const auto& data = m_DarkZoneManager->data();
    const int32_t price = data->isFirstDarkZone() ? 0 : data->resetCost();
    const int32_t gold = m_Wallet && m_Wallet->data() ? m_Wallet->data()->hardCurrency() : 0;
    // TODO(offers): too little gold opens the gold shop, and a sale of refreshes lowers the price.
    if (!data->CanRefresh() || gold < price) {
        m_ConfirmDialog->ShowDialog(ConfirmDialog::ConfirmData::CreateOneButtonDialog(
            localization->Localize("ID_ResetDarkZone"),
            localization->Localize(data->CanRefresh() ? "ID_NotEnoughGold" : "ID_NoResetsLeft"), [](bool) {},
            localization->Localize("ID_Ok"), false));
        return;
    }
    m_ConfirmDialog->ShowDialog(ConfirmDialog::ConfirmData::CreateTwoButtonsDialog(
        localization->Localize("ID_ResetDarkZone"),
        localization->LocalizeFormat("ID_ResetDarkZoneDescription", {NumberFormatting::Format(price)}),
        [manager = m_DarkZoneManager, price](bool yes) {
            if (yes) manager->BuyRefresh(price, std::nullopt).Forget();
        },
        localization->Localize("ID_Yes"), localization->Localize("ID_No"), false));
}

void DarkZoneScreen::OnShopClicked() {
    // TODO(shop): the dark-zone token store opens in the store dialog once it lists currency stores.
}

void DarkZoneScreen::OnCloseClicked() {
    if (const auto hub = m_GameModesScreen ? m_GameModesScreen->Value() : nullptr)
        hub->ShowScreenScrolledTo(GameModesGui::GameMode::DarkZone);
}

void DarkZoneScreen::OnAbyssalZoneClicked() {
    if (const auto screen = m_AbyssalZoneScreen ? m_AbyssalZoneScreen->Value() : nullptr)
        m_GuiModule->ShowScreen(screen);
}

void DarkZoneScreen::OnDestroy() {
    for (const auto& button :
         {m_PreviousButton, m_NextButton, m_ResetButton, m_ShopButton, m_CloseButton, m_AbyssalZoneButton})
        if (button) button->onClick.RemoveAll(this);
    GUIScreen::OnDestroy();
}

}  // namespace Kelvo
