#include "game/modes/zones/gui/AbyssalZoneScreen.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/hub/EndScreensGuiManager.h"
#include "game/menu/hub/Menu.h"
#include "game/model/heroes/HeroManager.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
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
#include "game/menu/hub/CampaignGameModeButton.h"
#include "game/menu/hub/GameModeLockedDialog.h"
#include "game/menu/hub/GameModesScreen.h"
#include "game/menu/hub/ModeButtons.h"
#include "game/menu/hub/SocialLinksGui.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/campaign/records/GuiParts.h"
#include "game/modes/zones/dark-zone/DarkZoneManager.h"
#include "game/modes/zones/dark-zone/SelectAbyssalZoneManager.h"
#include "game/modes/zones/dark-zone/SelectDarkZoneManager.h"
#include "game/modes/zones/gui/AbyssalZoneDialog.h"
#include "game/modes/zones/gui/DarkZoneCongratulationsDialog.h"
#include "game/modes/zones/gui/DarkZoneScreen.h"
#include "game/modes/zones/gui/DarkZoneStageGui.h"
#include "game/modes/zones/gui/ZoneInfoDialog.h"

namespace Kelvo {

KELVO_REGISTER(AbyssalZoneScreen);

namespace {
using GuiParts::SetActive;
using GuiParts::SetText;
using Tarnwick::Core::NumberFormatting;
}  // namespace

void AbyssalZoneScreen::Describe(Engine::Type<AbyssalZoneScreen>& type) {
    using S = AbyssalZoneScreen;
    type.Name("Kelvo::AbyssalZoneScreen")
        .Base<Tarnwick::Core::GUIScreen>()
        .Field("m_Title", &S::m_Title)
        .Field("m_TimeText", &S::m_TimeText)
        .Field("m_WaitingText", &S::m_WaitingText)
        .Field("m_StageGui", &S::m_StageGui)
        .Field("m_LockedCover", &S::m_LockedCover)
        .Field("m_LockedText", &S::m_LockedText)
        .Field("m_BuyButton", &S::m_BuyButton)
        .Field("m_BuyPrice", &S::m_BuyPrice)
        .Field("m_PreviousButton", &S::m_PreviousButton)
        .Field("m_NextButton", &S::m_NextButton)
        .Field("m_InfoButton", &S::m_InfoButton)
        .Field("m_DarkZoneButton", &S::m_DarkZoneButton)
        .Field("m_CloseButton", &S::m_CloseButton);
}

void AbyssalZoneScreen::Construct(Engine::Ref<DarkZoneManager> darkZoneManager,
                                  Engine::Ref<SelectAbyssalZoneManager> selection,
                                  Engine::Ref<SelectDarkZoneManager> darkZoneSelection,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                  Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog,
                                  Engine::Optional<Engine::Ref<Wallet>> wallet,
                                  Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks) {
    m_DarkZoneManager = std::move(darkZoneManager);
    m_Selection = std::move(selection);
    m_DarkZoneSelection = std::move(darkZoneSelection);
    m_ConfirmDialog = std::move(confirmDialog.value);
    m_Wallet = std::move(wallet.value);
    m_Unlocks = std::move(unlocks.value);
    if (menu.value) {
        m_GameModesScreen = menu.value->Reference<GameModesScreen>();
        m_DarkZoneScreen = menu.value->Reference<DarkZoneScreen>();
        m_Dialog = menu.value->Reference<AbyssalZoneDialog>();
        m_CongratulationsDialog = menu.value->Reference<AbyssalZoneCongratulationsDialog>();
        m_InfoDialog = menu.value->Reference<AbyssalZoneInfoDialog>();
    }
}

void AbyssalZoneScreen::FirstInitialize() {
    GUIScreen::FirstInitialize();
    if (!m_Connected) {
        using S = AbyssalZoneScreen;
        const std::pair<Engine::Ref<Engine::Button>, void (S::*)()> buttons[] = {
            {m_PreviousButton, &S::OnPreviousStageClicked},
            {m_NextButton, &S::OnNextStageClicked},
            {m_BuyButton, &S::OnBuyClicked},
            {m_InfoButton, &S::OnInfoClicked},
            {m_DarkZoneButton, &S::OnDarkZoneButtonClicked},
            {m_CloseButton, &S::OnCloseClicked}};
        for (const auto& [button, handler] : buttons)
            if (button) button->onClick.Add(this, handler);
        m_Connected = true;
    }
    m_Selection->SetDefaultMissionIfNotSet();
}

void AbyssalZoneScreen::Initialize() {
    GUIScreen::Initialize();
    if (!m_Selection->currentAbyssalZone()) m_Selection->SetActualAbyssalZoneStage();
    ShowPage();
    PlayOpenedAnimation();
    m_IsCompleted = m_WasClaimed = m_DarkZoneManager->data()->isCompleted();
    ShowInfoOnce();
    m_DarkZoneManager->SetSeenAbyssal();
}

void AbyssalZoneScreen::ConnectEvents() {
    GUIScreen::ConnectEvents();
    m_DarkZoneManager->data()->DarkZoneRefreshed.Add(this, &AbyssalZoneScreen::OnRefreshed);
    m_Selection->StageUnlocked.Add(this, &AbyssalZoneScreen::OnStageUnlocked);
}

void AbyssalZoneScreen::DisconnectEvents() {
    m_Selection->StageUnlocked.RemoveAll(this);
    m_DarkZoneManager->data()->DarkZoneRefreshed.RemoveAll(this);
    GUIScreen::DisconnectEvents();
}

const Engine::Ref<AbyssalZoneStage>* AbyssalZoneScreen::ShownStage() const {
    const auto& stages = m_DarkZoneManager->data()->abyssalStages();
    if (m_SelectedIndex < 0 || m_SelectedIndex >= static_cast<int32_t>(stages.size())) return nullptr;
    return &stages[static_cast<size_t>(m_SelectedIndex)];
}

void AbyssalZoneScreen::ShowPage() {
    const auto& data = m_DarkZoneManager->data();
    const auto& stages = data->abyssalStages();
    const auto count = data->isAbyssalLoaded() ? static_cast<int32_t>(stages.size()) : 0;
    m_ShownTime = -1;
    SetActive(m_WaitingText, count < 1);
    SetActive(m_StageGui, count > 0);
    SetActive(m_LockedCover, false);
    if (count < 1) {
        SetText(m_Title, "");
        if (m_PreviousButton) m_PreviousButton->SetInteractable(false);
        if (m_NextButton) m_NextButton->SetInteractable(false);
        return;
    }
    m_SelectedIndex = std::clamp(m_Selection->currentAbyssalZoneStageIndex(), 0, count - 1);
    const auto& stage = stages[static_cast<size_t>(m_SelectedIndex)];
    if (localization)
        SetText(m_Title, localization->LocalizeFormat("ID_StageXY", {NumberFormatting::Format(stage->guiStageNumber()),
                                                                     NumberFormatting::Format(count)}));
    if (m_StageGui)
        m_StageGui->Initialize(
            m_DarkZoneManager, stage, [this](const auto& mission) { OnMissionTapped(mission); },
            [this] { OnAfterClaim(); });
    ShowLockedCover(*stage);
    if (m_PreviousButton) m_PreviousButton->SetInteractable(m_SelectedIndex > 0);
    if (m_NextButton) m_NextButton->SetInteractable(m_SelectedIndex + 1 < count);
}

void AbyssalZoneScreen::ShowLockedCover(const AbyssalZoneStage& stage) {
    const bool closed = stage.isLocked();
    SetActive(m_LockedCover, closed || !stage.bought());
    SetActive(m_BuyButton, !closed && !stage.bought());
    SetText(m_BuyPrice, NumberFormatting::Format(stage.ticketsCost()));
    if (localization)
        SetText(m_LockedText, localization->Localize(closed ? "ID_AbyssalZoneStageLocked" : "ID_AbyssalZoneBuyStage"));
}

void AbyssalZoneScreen::PlayOpenedAnimation() {
    const auto& opened = m_Selection->abyssalZoneOpenedEvent();
    if (!opened || !m_TweenList.empty()) return;
    const float end = m_StageGui ? m_StageGui->AnimateOpened(*opened) : 0.0f;
    m_TweenList.push_back(Engine::Tween::DelayedCall(
        end,
        [this] {
            m_TweenList.clear();
            m_Selection->AbyssalZoneScreenAnimationsFinished();
        },
        this));
}

void AbyssalZoneScreen::ShowInfoOnce() {
    const auto record = m_Unlocks ? m_Unlocks->data() : nullptr;
    if (!record || record->abyssalInfoShown()) return;
    record->abyssalInfoShown(true);
    OnInfoClicked();
}

void AbyssalZoneScreen::OnInfoClicked() {
    if (const auto dialog = m_InfoDialog ? m_InfoDialog->Value() : nullptr) m_GuiModule->ShowDialog(dialog);
}

void AbyssalZoneScreen::OnDisable() {
    // Leaving ends the animation as if it had played; its end empties the list, so it is walked as a copy.
    const std::vector<Engine::Tween> tweens = std::move(m_TweenList);
    m_TweenList.clear();
    for (Engine::Tween tween : tweens) tween.Kill(true);
    GUIScreen::OnDisable();
}

void AbyssalZoneScreen::ChangeStageTo(int32_t index) {
    const auto& stages = m_DarkZoneManager->data()->abyssalStages();
    if (index < 0 || index >= static_cast<int32_t>(stages.size())) return;
    m_Selection->SetZoneStage(stages[static_cast<size_t>(index)]);
    ShowPage();
}

void AbyssalZoneScreen::OnMissionTapped(const Engine::Ref<DarkZoneMission>& mission) {
    // A stage not bought yet plays nothing: its cover offers the purchase.
    const auto* stage = ShownStage();
    if (!stage || !(*stage)->bought()) return;
    m_Selection->SetMission(mission);
    if (const auto dialog = m_Dialog ? m_Dialog->Value() : nullptr) m_GuiModule->ShowDialog(dialog);
}

void AbyssalZoneScreen::OnAfterClaim() {
    // The last stage's claim wins the whole ladder: the congratulations follow instead of a swipe.
    m_IsCompleted = m_DarkZoneManager->data()->isCompleted();
    if (!m_IsCompleted) ChangeStageTo(m_SelectedIndex + 1);
}

void AbyssalZoneScreen::OnBuyClicked() {
    const auto* stage = ShownStage();
    if (!stage || (*stage)->isLocked() || (*stage)->bought()) return;
    const int32_t tickets = m_Wallet && m_Wallet->data() ? m_Wallet->data()->abyssalTickets() : 0;
    // TODO(shop): too few tickets opens the search for them.
    if (tickets < (*stage)->ticketsCost()) {
        if (m_ConfirmDialog && localization)
            m_ConfirmDialog->ShowDialog(ConfirmDialog::ConfirmData::CreateOneButtonDialog(
                localization->Localize("ID_AbyssalZone"), localization->Localize("ID_NotEnoughAbyssalTickets"),
                [](bool) {}, localization->Localize("ID_Ok"), false));
        return;
    }
    m_DarkZoneManager->PurchaseAbyssalZone(*stage);
}

void AbyssalZoneScreen::OnStageUnlocked() {
    m_SelectedIndex = m_Selection->currentAbyssalZoneStageIndex();
    if (const auto* stage = ShownStage()) ShowLockedCover(**stage);
}

void AbyssalZoneScreen::OnRefreshed() {
    // A new ladder starts on the regular stages.
    m_DarkZoneSelection->SetActualDarkZoneStage();
    if (const auto screen = m_DarkZoneScreen ? m_DarkZoneScreen->Value() : nullptr) m_GuiModule->ShowScreen(screen);
}

void AbyssalZoneScreen::OnDarkZoneButtonClicked() {
    m_DarkZoneSelection->SetActualDarkZoneStage();
    if (const auto screen = m_DarkZoneScreen ? m_DarkZoneScreen->Value() : nullptr) m_GuiModule->ShowScreen(screen);
}

void AbyssalZoneScreen::ShowCongratulationsWhenIdle() {
    if (!m_IsCompleted || m_WasClaimed || !m_TweenList.empty()) return;
    if (!m_GuiModule->isDialogInIdleState() || !m_GuiModule->visibleDialogs.empty()) return;
    m_WasClaimed = true;
    if (const auto dialog = m_CongratulationsDialog ? m_CongratulationsDialog->Value() : nullptr)
        m_GuiModule->ShowDialog(dialog);
}

void AbyssalZoneScreen::Update() {
    ShowCongratulationsWhenIdle();
    if (!m_TimeText) return;
    const int32_t seconds = m_DarkZoneManager->data()->timeRemaining();
    const int32_t shown = seconds / Tarnwick::Core::TimeTools::GetRelevantSeconds(seconds);
    if (shown == m_ShownTime || !localization) return;
    m_ShownTime = shown;
    m_TimeText->SetText(
        localization->LocalizeFormat("ID_DarkZoneResetsInX", {NumberFormatting::FormatTime(seconds, *localization)}));
}

void AbyssalZoneScreen::OnCloseClicked() {
    if (const auto hub = m_GameModesScreen ? m_GameModesScreen->Value() : nullptr)
        hub->ShowScreenScrolledTo(GameModesGui::GameMode::DarkZone);
}

void AbyssalZoneScreen::OnDestroy() {
    for (const auto& button :
         {m_PreviousButton, m_NextButton, m_BuyButton, m_InfoButton, m_DarkZoneButton, m_CloseButton})
        if (button) button->onClick.RemoveAll(this);
    GUIScreen::OnDestroy();
}

}  // namespace Kelvo
