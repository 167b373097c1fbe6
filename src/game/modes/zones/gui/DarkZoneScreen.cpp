/*
 * Runs the regular dark-zone ladder's page on top of the shared stages screen. The base's hooks
 * are extended here with the reset price, bonus tokens, locked panel and the way to the abyssal
 * stages. Clicks and mission taps open windows through the GUI module, with the selection manager
 * carrying the chosen mission. Notices that follow a win wait on m_WaitingToClaimRewards, which
 * ShowStageExtras sets and OnStageClaimed clears. A refresh of the zone picks the current stage
 * again and runs Initialize anew.
 */
#include "game/modes/zones/gui/DarkZoneScreen.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/heroes/evolve/HeroEvolveManager.h"
#include "game/menu/heroes/unlock/HeroUnlockManager.h"
#include "game/model/rewards/RewardManagerGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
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
#include "game/menu/shop/stores/StoreDialog.h"
#include "game/model/heroes/HeroManager.h"
#include "game/modes/campaign/map/MapParts.h"
#include "game/modes/campaign/records/GuiParts.h"
#include "game/modes/zones/dark-zone/DarkZoneManager.h"
#include "game/modes/zones/dark-zone/SelectDarkZoneManager.h"
#include "game/modes/zones/gui/AbyssalZoneScreen.h"
#include "game/modes/zones/gui/AbyssalZoneUnlockDialog.h"
#include "game/modes/zones/gui/DarkZoneCongratulationsDialog.h"
#include "game/modes/zones/gui/DarkZoneDialog.h"
#include "game/modes/zones/gui/DarkZoneResetDialog.h"
#include "game/modes/zones/gui/DarkZoneStageGui.h"
#include "game/modes/zones/gui/DarkZoneStageLockedGui.h"
#include "game/modes/zones/gui/ZoneInfoDialog.h"
#include "game/modes/zones/gui/ZoneNoticeDialogs.h"

namespace Kelvo {

KELVO_REGISTER(DarkZoneScreen);

namespace {
using GuiParts::SetActive;
using GuiParts::SetText;
using Tarnwick::Core::NumberFormatting;
constexpr float kBubbleFade = 0.2f, kBubbleShown = 3.0f;
}  // namespace

void DarkZoneScreen::Describe(Engine::Type<DarkZoneScreen>& type) {
    using S = DarkZoneScreen;
    type.Name("Kelvo::DarkZoneScreen")
        .Base<ZoneStagesScreen>()
        .Field("m_InfoButton", &S::m_InfoButton)
        .Field("m_ResetButton", &S::m_ResetButton)
        .Field("m_ResetPrice", &S::m_ResetPrice)
        .Field("m_ShopButton", &S::m_ShopButton)
        .Field("m_AbyssalZoneButton", &S::m_AbyssalZoneButton)
        .Field("m_BonusPart", &S::m_BonusPart)
        .Field("m_BonusAmount", &S::m_BonusAmount)
        .Field("m_BonusButton", &S::m_BonusButton)
        .Field("m_Bubbles", &S::m_Bubbles)
        .Field("m_StageLockedGui", &S::m_StageLockedGui);
}

void DarkZoneScreen::Construct(Engine::Ref<DarkZoneManager> darkZoneManager,
                               Engine::Ref<SelectDarkZoneManager> selection,
                               Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                               Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                               Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                               Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks) {
    // The selection is passed on as a copy because this class keeps it as well; it may be moved
    // only on the next line.
    ConstructStages(std::move(darkZoneManager), selection, std::move(guiPool.value), std::move(dialogCache.value),
                    menu.value ? menu.value->Reference<StoreDialog>() : nullptr);
    m_Selection = std::move(selection);
    m_Unlocks = std::move(unlocks.value);
    // Without a menu the window references stay unset.
    if (!menu.value) return;
    m_Dialog = menu.value->Reference<DarkZoneDialog>();
    m_CongratulationsDialog = menu.value->Reference<DarkZoneCongratulationsDialog>();
    m_AbyssalZoneScreen = menu.value->Reference<AbyssalZoneScreen>();
    m_AbyssalUnlockDialog = menu.value->Reference<AbyssalZoneUnlockDialog>();
    m_InfoDialog = menu.value->Reference<DarkZoneInfoDialog>();
    m_QuickWinUnlockDialog = menu.value->Reference<DarkZoneQuickWinUnlockDialog>();
    m_ResetDialog = menu.value->Reference<DarkZoneResetDialog>();
}

void DarkZoneScreen::FirstInitialize() {
    ZoneStagesScreen::FirstInitialize();
    // The buttons are joined once, however often this method runs; a second handler would open
    // each window twice.
    if (m_Connected) return;
    using S = DarkZoneScreen;
    // Each button is paired with its handler, so a missing button is skipped in one place. A new
    // button here also needs an entry in OnDestroy.
    const std::pair<Engine::Ref<Engine::Button>, void (S::*)()> buttons[] = {
        {m_InfoButton, &S::OnInfoClicked},
        {m_ResetButton, &S::OnResetClicked},
        {m_ShopButton, &S::OnDarkZoneShopClicked},
        {m_AbyssalZoneButton, &S::OnAbyssalZoneClicked},
        {m_BonusButton, &S::OnBonusClicked}};
    for (const auto& [button, handler] : buttons)
        if (button) button->onClick.Add(this, handler);
    // The bubbles start invisible and appear only after a click on the bonus.
    MapParts::SetAlpha(m_Bubbles, 0.0f);
    m_Connected = true;
}

// A click during the show starts it over. The bubbles fade in for 0.2 s, stay for 3 s and fade out
// for 0.2 s, 3.4 s in all.
void DarkZoneScreen::OnBonusClicked() {
    StopBubbles();
    m_BubbleTween = MapParts::Fade(m_Bubbles, 1.0f, kBubbleFade).SetUpdate(true).OnComplete([this] {
        // The second tween takes the first one's place in the field, so StopBubbles reaches
        // whichever of the two is running.
        m_BubbleTween = MapParts::Fade(m_Bubbles, 0.0f, kBubbleFade).SetDelay(kBubbleShown).SetUpdate(true);
    });
    if (m_StageGui) m_StageGui->AnimateKeyFlash();
}

// Killing a tween can leave the bubbles half faded, so the alpha is set to 0 as well.
void DarkZoneScreen::StopBubbles() {
    m_BubbleTween.Kill();
    m_BubbleTween = {};
    MapParts::SetAlpha(m_Bubbles, 0.0f);
}

// The screen's own bubbles and locked panel are put away before the base is disabled.
void DarkZoneScreen::OnDisable() {
    StopBubbles();
    if (m_StageLockedGui) m_StageLockedGui->BeforeHide();
    ZoneStagesScreen::OnDisable();
}

void DarkZoneScreen::Initialize() {
    ZoneStagesScreen::Initialize();
    ShowInfoOnFirstVisit();
}

// Without unlock data nothing is shown. The notification is marked as seen before the dialog
// opens, so a later Initialize, such as the one after a refresh, does not bring the dialog up
// again.
void DarkZoneScreen::ShowInfoOnFirstVisit() {
    const auto unlockRecord = m_Unlocks ? m_Unlocks->data() : nullptr;
    if (!unlockRecord || !unlockRecord->IsScreenUnlockNotification(GameModesGui::GameMode::DarkZone)) return;
    unlockRecord->SetUnlockAsSeen(GameModesGui::GameMode::DarkZone, true);
    OnInfoClicked();
}

void DarkZoneScreen::ConnectEvents() {
    ZoneStagesScreen::ConnectEvents();
    m_DarkZoneManager->data()->DarkZoneRefreshed.Add(this, &DarkZoneScreen::OnDarkZoneRefreshed);
}

// Undoes ConnectEvents in reverse order, the own subscription first and the base's after it.
void DarkZoneScreen::DisconnectEvents() {
    m_DarkZoneManager->data()->DarkZoneRefreshed.RemoveAll(this);
    ZoneStagesScreen::DisconnectEvents();
}

// A null stage hides the reset button, the bonus, the abyssal button and the locked state.
void DarkZoneScreen::ShowStageExtras(const DarkZoneStageBase* stage) {
    const auto& data = m_DarkZoneManager->data();
    // Remembers an unclaimed reward, which makes ShowFollowUpDialog hold back its notices.
    m_WaitingToClaimRewards = stage && stage->isClaimable();
    SetActive(m_ResetButton, stage != nullptr);
    // A free refresh is priced at 0 here, whatever cost the data holds.
    SetText(m_ResetPrice, NumberFormatting::Format(data->isFreeRefresh() ? 0 : data->resetCost()));
    UpdateBonusGui(stage != nullptr);
    if (m_StageLockedGui) m_StageLockedGui->Initialize(stage && stage->isLocked());
    // The way to the abyssal stages shows once they were seen, or once the regular ladder that opens them is won.
    SetActive(m_AbyssalZoneButton,
              stage && (data->seenAbyssalMode() || (!data->abyssalStages().empty() && data->isDarkZoneCompleted())));
}

// The amount is written even while the part is hidden, so it is already right when the part
// appears.
void DarkZoneScreen::UpdateBonusGui(bool shown) {
    const auto& data = m_DarkZoneManager->data();
    SetActive(m_BonusPart, shown && data->hasBonusToken());
    SetText(m_BonusAmount, NumberFormatting::Format(data->bonusTokensAmount()));
}

void DarkZoneScreen::OnStageClaimed() {
    // The claimed stage no longer holds back the notices that follow it.
    m_WaitingToClaimRewards = false;
    // Claiming may have changed the tokens, so the amount is read again.
    UpdateBonusGui(true);
}

// The mission is selected before the dialog is shown, so that the selection already holds it when
// the dialog opens.
void DarkZoneScreen::OnMissionTapped(const Engine::Ref<DarkZoneMission>& mission) {
    m_Selection->SetMission(mission);
    if (const auto dialog = Window(m_Dialog)) m_GuiModule->ShowDialog(dialog);
}

void DarkZoneScreen::OnLastStageClaimed() {
    // The regular ladder is won: a player who knows the abyssal zone goes on there.
    const auto& data = m_DarkZoneManager->data();
    // A player who has not seen the abyssal zone stays here; ShowFollowUpDialog has a notice for
    // that case.
    if (!data->abyssalStages().empty() && data->seenAbyssalMode()) OnAbyssalZoneClicked();
}

bool DarkZoneScreen::IsLadderWon() const { return m_DarkZoneManager->data()->isDarkZoneCompleted(); }

Engine::Ref<Tarnwick::Core::GUIDialog> DarkZoneScreen::CongratulationsDialog() const {
    return Window(m_CongratulationsDialog);
}

// Handles at most one notice per call and returns true when one was due. If both are due, the
// quick win comes first, and the abyssal notice gets its turn in a later call, once the quick win
// counts as shown.
bool DarkZoneScreen::ShowFollowUpDialog() {
    if (m_WaitingToClaimRewards) return false;
    const auto& data = m_DarkZoneManager->data();
    if (!data->isQuickWinLocked() && !data->wasQuickWinUnlockShown()) {
        if (const auto dialog = Window(m_QuickWinUnlockDialog)) m_GuiModule->ShowDialog(dialog);
        return true;
    }
    if (!data->abyssalStages().empty() && data->isDarkZoneCompleted() && !data->wasAbyssalZoneUnlockShown()) {
        if (const auto dialog = Window(m_AbyssalUnlockDialog)) m_GuiModule->ShowDialog(dialog);
        // The ladder may have been completed after ShowStageExtras last ran, so the button is
        // switched on here without waiting for the next update.
        SetActive(m_AbyssalZoneButton, true);
        return true;
    }
    return false;
}

void DarkZoneScreen::OnDarkZoneRefreshed() {
    // A new ladder is a new visit: the page, its animation and the congratulations start again from the record.
    m_Selection->SetActualDarkZoneStage();
    // Follows the new stage selection, so the page is not set up with the stage of the old ladder.
    Initialize();
}

void DarkZoneScreen::OnInfoClicked() {
    if (const auto dialog = Window(m_InfoDialog)) m_GuiModule->ShowDialog(dialog);
}

void DarkZoneScreen::OnResetClicked() {
    // Only opens the dialog; the page itself changes when the DarkZoneRefreshed event arrives.
    if (const auto dialog = Window(m_ResetDialog)) m_GuiModule->ShowDialog(dialog);
}

// Reached from the button and from OnLastStageClaimed. It shows a screen, where the other handlers
// open dialogs.
void DarkZoneScreen::OnAbyssalZoneClicked() {
    if (const auto screen = Window(m_AbyssalZoneScreen)) m_GuiModule->ShowScreen(screen);
}

void DarkZoneScreen::OnDestroy() {
    // Buttons not set in the layout are skipped, just as they were when the handlers were added.
    for (const auto& button : {m_InfoButton, m_ResetButton, m_ShopButton, m_AbyssalZoneButton, m_BonusButton})
        if (button) button->onClick.RemoveAll(this);
    ZoneStagesScreen::OnDestroy();
}

}  // namespace Kelvo
