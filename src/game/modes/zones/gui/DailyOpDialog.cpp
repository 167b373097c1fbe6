/*
 * Fills a mission dialog from the operation held by the selection, and turns its buttons into a
 * launch, quick wins, a reset or a step to a neighbouring rung. The team is the shared state:
 * auto-fill and the hero overlay change it, and the requirements, the buttons and the launch read
 * it. A hero picked by hand repaints only the team and the buttons, while a step along the list or
 * a bought reset runs Initialize again. Play and quick play check their conditions in order, and
 * lead to the leader's slot or the reset dialog when that is what is missing.
 */
#include "game/modes/zones/gui/DailyOpDialog.h"
#include "game/modes/zones/gui/DailyOpsGui.h"

#include <algorithm>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/layout/GUITable.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/liveops/offers/kinds/HeroOffer.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/dialogs/NotEnoughStarsDialog.h"
#include "game/menu/heroes/unlock/HeroUnlockManager.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/offers/OffersGuiManager.h"
#include "game/menu/shell/ScreenCache.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/hints/RecommendedPowerManager.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/dialog/MissionDialogParts.h"
#include "game/modes/campaign/heroselect/CampaignHeroSelectOverlayGUI.h"
#include "game/modes/campaign/notices/LocationLockedDialog.h"
#include "game/modes/campaign/records/BoostedElementRecordGui.h"
#include "game/modes/campaign/records/GuiParts.h"
#include "game/modes/campaign/team/MissionHeroGUI.h"
#include "game/modes/missions/IMission.h"
#include "game/modes/raids/RaidManager.h"
#include "game/modes/zones/daily-ops/DailyOpsManager.h"
#include "game/modes/zones/daily-ops/SelectDailyOpsManager.h"
#include "game/modes/zones/gui/DailyOpQuickPlayButton.h"
#include "game/modes/zones/gui/DailyOpQuickPlayGui.h"
#include "game/modes/zones/gui/DailyOpsEndScreen.h"
#include "game/modes/zones/gui/DailyOpsResetDialog.h"
#include "game/modes/zones/gui/ZoneLaunchChecks.h"
#include "game/modes/zones/gui/ZoneRequirementsGui.h"
#include "game/modes/zones/gui/ZoneTeamSlots.h"

namespace Kelvo {

KELVO_REGISTER(DailyOpDialog);

namespace {
using GuiParts::SetActive;
using GuiParts::SetText;
using Tarnwick::Core::NumberFormatting;

/// The sound-effect layer that a mission dialog quiets while it is open, as the campaign's does.
constexpr int kQuietedLayer = 30;

template <class Method>
void Listen(const Engine::Ref<Engine::Button>& button, DailyOpDialog* owner, Method method) {
    if (button) button->onClick.Add(owner, method);
}
}  // namespace

void DailyOpDialog::Describe(Engine::Type<DailyOpDialog>& type) {
    using D = DailyOpDialog;
    type.Name("Kelvo::DailyOpDialog")
        .Base<ZoneMissionDialog>()
        .Field("m_Number", &D::m_Number)
        .Field("m_OpTypeImage", &D::m_OpTypeImage)
        .Field("m_QuickPlayGui", &D::m_QuickPlayGui)
        .Field("m_WinsText", &D::m_WinsText)
        .Field("m_Table", &D::m_Table)
        .Field("m_HeroSelectOverlay", &D::m_HeroSelectOverlay)
        .Field("m_ResetButton", &D::m_ResetButton)
        .Field("m_ResetPrice", &D::m_ResetPrice)
        .Field("m_QuickPlayButtons", &D::m_QuickPlayButtons)
        .Field("m_PreviousButton", &D::m_PreviousButton)
        .Field("m_NextButton", &D::m_NextButton)
        .Field("m_PreviousName", &D::m_PreviousName)
        .Field("m_NextName", &D::m_NextName)
        .Field("m_NextLock", &D::m_NextLock);
}

void DailyOpDialog::Construct(Engine::Ref<DailyOpsManager> dailyOpsManager,
                              Engine::Ref<SelectDailyOpsManager> selection) {
    m_DailyOpsManager = std::move(dailyOpsManager);
    m_Selection = std::move(selection);
    // The menu is inherited and has to be set by now. Without it the three references stay null,
    // which each place that uses them tests for.
    if (!m_Menu) return;
    m_QuickPlayEndScreen = m_Menu->Reference<DailyOpsQuickPlayEndScreen>();
    m_ResetDialog = m_Menu->Reference<DailyOpsResetDialog>();
    m_LocationLockedDialog = m_Menu->Reference<LocationLockedDialog>();
}

void DailyOpDialog::FirstInitialize() {
    ZoneMissionDialog::FirstInitialize();
    if (!m_Connected) {
        Listen(m_PlayButton, this, &DailyOpDialog::OnPlayClicked);
        Listen(m_ResetButton, this, &DailyOpDialog::OnResetClicked);
        Listen(m_PreviousButton, this, &DailyOpDialog::OnPreviousClicked);
        Listen(m_NextButton, this, &DailyOpDialog::OnNextClicked);
        for (const auto& button : m_QuickPlayButtons)
            if (button) button->Clicked.Add(this, &DailyOpDialog::QuickPlayClick);
        m_Connected = true;
    }
    if (m_QuickPlayGui) m_QuickPlayGui->FirstInitialize();
    // The rows rented here are filled by ShowMission and go back in OnDestroy.
    m_Challenges.Rent(m_GuiPool, m_Table);
}

Engine::Ref<IMission> DailyOpDialog::SelectMission() {
    m_DailyOp = m_Selection ? m_Selection->currentDailyOp() : nullptr;
    // Done before ShowMission reads the challenges, so that the table shows the regenerated ones.
    if (m_DailyOp) m_DailyOp->RegenerateChallenges();
    return shownMission();
}

Engine::Ref<IMission> DailyOpDialog::shownMission() const { return m_DailyOp.As<IMission>(); }

CampaignHeroSelectOverlayGUI* DailyOpDialog::heroSelectOverlay() const { return m_HeroSelectOverlay.get(); }

void DailyOpDialog::ShowMission() {
    SetText(m_Number, NumberFormatting::FormatRoman(m_DailyOp->dailyOpNumber()));
    ShowOpType();
    SetText(m_Name, m_DailyOp->dailyOpNameDifficulty());
    // The team comes before the buttons, because SetButtons disables Play while the team is empty.
    SetTeam();
    if (m_QuickPlayGui) m_QuickPlayGui->Initialize(m_DailyOp);
    m_Challenges.Show(m_DailyOp->missionChallenges());
    SetRewards();
    SetButtons();
}

void DailyOpDialog::ShowOpType() {
    if (!m_OpTypeImage) return;
    m_OpTypeImage->SetSprite(m_DailyOp->iconName());
    // Follows SetSprite, since the native size is that of the sprite now set.
    m_OpTypeImage->SetNativeSize();
}

void DailyOpDialog::SetTeam() {
    // The returned team can be ignored, as AutoFillTeam also stores it in m_Team. The null below
    // means that no hero has just been picked by hand.
    AutoFillTeam();
    InitializeHeroes(nullptr);
}

std::vector<Engine::Ref<Hero>> DailyOpDialog::AutoFillTeam() {
    if (!m_DailyOp) return m_Team;
    m_Team = MissionDialogParts::AutoFill(*m_HeroManager, *m_DailyOp, m_DailyOp->element());
    // Kept beside m_Team, which the player's picks go on to change; the requirements are given
    // both.
    m_AutofillHeroes = m_Team;
    m_HeroOffer.TellAutoFill(m_DailyOp.As<IMission>(), m_Team);
    return m_Team;
}

// One call fills the hero slots and yields the summary that the requirements show, so both come
// from the same team.
void DailyOpDialog::InitializeHeroes(const Engine::Ref<Hero>& selectedHero) {
    InitializeRequirements(
        ZoneTeamSlots::Show(m_Heroes, m_Team, *m_DailyOp, GameModesGui::GameMode::DailyOp, selectedHero, m_Boosted));
}

void DailyOpDialog::InitializeRequirements(const ZoneTeamSlots::Shown& shown) {
    if (!m_Requirements) return;
    const ElementType element = m_DailyOp->element();
    // An operation without an element passes an empty icon name instead of looking up a sprite for
    // None.
    m_Requirements->ShowTeam(shown, m_Team, m_AutofillHeroes,
                             element == ElementType::None ? std::string() : ElementTypeGui::GetIconSpriteName(element),
                             m_DailyOp->suggestedPower(), recommendedMultiplier());
}

void DailyOpDialog::OnUnlockedHero() { OnAutoFillClicked(); }

void DailyOpDialog::Show() {
    ZoneMissionDialog::Show();
    if (m_SoundsManager) m_SoundsManager->MuteSoundEffects(true, kQuietedLayer);
}

void DailyOpDialog::Hide() {
    ZoneMissionDialog::Hide();
    if (m_SoundsManager) m_SoundsManager->MuteSoundEffects(false, kQuietedLayer);
}

void DailyOpDialog::OpenOverlay(int slotIndex) {
    if (!m_DailyOp || !m_HeroSelectOverlay || m_Launching) return;
    // Remembered for SelectHero, which puts the chosen hero into this slot.
    m_SelectingIndex = slotIndex;
    // Slot 0 asks for the leader's weapon type and the other slots for the wingmen's. The filter
    // below captures type and element by value, so it does not depend on this call's locals when
    // the overlay runs it later.
    const WeaponType slotType = slotIndex == 0 ? m_DailyOp->leaderType() : m_DailyOp->wingMenType();
    const ElementType element = m_DailyOp->element();
    m_HeroSelectOverlay->Show(
        slotIndex,
        [slotType, element](const Hero& hero) {
            return ZoneTeamSlots::FitsSlot(hero, slotType) && hero.damageType() == element;
        },
        m_DailyOp.As<IMission>(), m_Team, GameModesGui::GameMode::DailyOp, m_HeroOffer.offer());
}

void DailyOpDialog::SelectHero(const Engine::Ref<Hero>& hero, bool selected) {
    // A false result means the pick is not taken further, and nothing is repainted.
    if (!m_DailyOp || !ZoneTeamSlots::SelectHeroIntoSlot(m_Team, m_SelectingIndex, hero, selected)) return;
    // Taking out the last hero can leave a list such as {null, null, null}, whose empty() is
    // false. Clearing it lets SetButtons see that there is no team and disable Play.
    if (std::none_of(m_Team.begin(), m_Team.end(), [](const auto& member) { return static_cast<bool>(member); }))
        m_Team.clear();
    InitializeHeroes(hero);
    SetButtons();
}

void DailyOpDialog::SetRewards() {
    // An op not won yet shows what its first win pays.
    ShowRewards(m_DailyOp->finished() ? m_DailyOp->rewards() : m_DailyOp->firstWinRewards());
}

// Wants every star, an available op, a leader, and enough wins and tickets for the whole count.
// For a count of 3 at 2 tickets each, that is at least 3 wins left and 6 tickets.
bool DailyOpDialog::CanQuickPlay(int32_t count) const {
    if (!m_DailyOp || m_DailyOp->stars() < DailyOpsManager::MAX_DAILY_OP_STARS || !m_DailyOp->isAvailable())
        return false;
    return ZoneLaunchChecks::HasLeader(m_Team) && m_DailyOp->winsRemaining() >= count &&
           quickWinTickets() >= count * m_DailyOpsManager->ticketQuickWinCost();
}

void DailyOpDialog::SetButtons() {
    // Play and the reset share this flag, so exactly one of them is offered at a time.
    const bool noWins = m_DailyOp->winsRemaining() <= 0;
    SetActive(m_PlayButton, !noWins);
    // A team with wingmen but no leader keeps Play enabled on purpose: OnPlayClicked answers that
    // tap by opening the leader's slot.
    if (m_PlayButton) m_PlayButton->SetInteractable(m_DailyOp->isAvailable() && !m_Launching && !m_Team.empty());
    SetActive(m_ResetButton, noWins);
    SetText(m_ResetPrice, NumberFormatting::Format(m_DailyOpsManager->resetCost()));
    // A tap on a count the wins allow tells what else is missing; the effect marks an op won with every star.
    DailyOpQuickPlayButton::InitializeCounts(m_QuickPlayButtons, m_DailyOp->winsRemaining(),
                                             m_DailyOpsManager->ticketQuickWinCost(),
                                             m_DailyOp->stars() >= DailyOpsManager::MAX_DAILY_OP_STARS);
    if (localization) SetText(m_WinsText, DailyOpsGui::RemainingWinsText(*localization, m_DailyOp->winsRemaining()));
    ShowNeighbours();
}

void DailyOpDialog::ShowNeighbours() {
    // Steps of -1 and 1 give the rungs below and above. Either can be null, so the lock is read
    // only when there is a next rung.
    const auto previous = m_Selection->GetDailyOp(m_DailyOp, -1);
    const auto next = m_Selection->GetDailyOp(m_DailyOp, 1);
    MissionDialogParts::ShowArrows({m_PreviousButton, m_PreviousName, m_NextButton, m_NextName, m_NextLock},
                                   previous.get(), next.get(), next && next->locked());
}

void DailyOpDialog::OnPlayClicked() {
    // Checked again on the tap, because the state may have changed since SetButtons last set the
    // button.
    if (!m_DailyOp || m_Launching || !m_DailyOp->isAvailable()) return;
    // The leader is asked for before the wins are looked at, so a team without one leads to slot 0
    // even when no wins are left.
    if (!ZoneLaunchChecks::HasLeader(m_Team)) return OpenOverlay(0);
    if (m_DailyOp->winsRemaining() <= 0) return OnResetClicked();
    const int32_t power = ZoneTeamSlots::Power(m_Team, *m_DailyOp);
    const auto warnings = m_RecommendedPower ? m_RecommendedPower->data() : nullptr;
    // The answer may come after the player has replied to a warning, so the op and the launch flag
    // are tested again when it runs. Forget leaves the launch running without anyone awaiting it.
    const auto answer = [this](bool play) {
        if (play && m_DailyOp && !m_Launching) LoadDailyOp().Forget();
    };
    // A team below the op's power, or below what it recommends, is warned unless the player turned that off.
    if (power < m_DailyOp->suggestedPower() && m_Checks && (!warnings || warnings->showNotEnoughPowerWarning()))
        return m_Checks->AskLowPower(m_Team, power, m_DailyOp->suggestedPower(), answer);
    // With a suggested power of 1000, a team of 900 gets the low-power question above, while one
    // of 1000 comes here. The team of 900 also comes here when that warning is turned off or there
    // are no launch checks. Missing warning settings count as turned on.
    PlayWhenRecommended(power, m_DailyOp->suggestedPower(), answer);
}

Engine::Task<> DailyOpDialog::LoadDailyOp() { return LaunchWithTeam(); }

// Members go in slot order, with the leader from slot 0 first, matching the types OpenOverlay asks
// for.
void DailyOpDialog::AssignTeam() { m_DailyOp->AssignHeroes(teamMember(0), teamMember(1), teamMember(2)); }

Engine::Task<bool> DailyOpDialog::Launch(Engine::Ref<IMission> mission) {
    // The mission was handed out as an IMission by SelectMission and shownMission, and is cast
    // back here to the kind the manager starts.
    return m_DailyOpsManager->StartDailyOperation(mission.As<DailyOpMission>());
}

void DailyOpDialog::QuickPlayClick(int32_t numberOfQuickWins) {
    if (!m_DailyOp || m_Launching) return;
    // Wins are looked at first, since only a reset can help there: tapping the count of 3 with 1
    // win left opens the reset dialog. The leader and the tickets follow, each with its own
    // response.
    if (m_DailyOp->winsRemaining() < numberOfQuickWins) return OnResetClicked();
    if (!ZoneLaunchChecks::HasLeader(m_Team)) return OpenOverlay(0);
    if (m_Checks && !m_Checks->HasTickets(m_Wallet.get(), numberOfQuickWins * m_DailyOpsManager->ticketQuickWinCost()))
        return;
    // Covers what the steps above leave out, the stars and availability, and also the tickets when
    // there are no launch checks.
    if (!CanQuickPlay(numberOfQuickWins)) return;
    m_DailyOpsManager->QuickPlayDailyOperation(m_DailyOp, numberOfQuickWins);
    // The open dialogs are hidden before the end screen is shown, so that none stays over it. If
    // the screen is not available, the wins have still been played and only the dialogs close.
    m_GuiModule->HideAllDialogs();
    if (const auto screen = m_QuickPlayEndScreen ? m_QuickPlayEndScreen->Value() : nullptr)
        m_GuiModule->ShowScreen(screen);
}

void DailyOpDialog::OnResetClicked() {
    const auto dialog = m_ResetDialog ? m_ResetDialog->Value() : nullptr;
    if (!dialog || !m_DialogCache || !m_DailyOp) return;
    // The category reaches the reset dialog through the cache, so it has to be stored before the
    // dialog is shown.
    m_DialogCache->SetAttemptedDailyOpCategory(m_DailyOp->element());
    m_GuiModule->ShowDialog(dialog);
}

void DailyOpDialog::ConnectEvents() {
    ZoneMissionDialog::ConnectEvents();
    // Connected after the base's events and removed before them in DisconnectEvents. A purchase
    // signalled while connected runs Initialize, which brings the win count and the buttons up to
    // date.
    m_DailyOpsManager->data()->ExtraWinsPurchased.Add(this, &DailyOpDialog::OnWinsBought);
}

void DailyOpDialog::DisconnectEvents() {
    m_DailyOpsManager->data()->ExtraWinsPurchased.RemoveAll(this);
    ZoneMissionDialog::DisconnectEvents();
}

void DailyOpDialog::OnPreviousClicked() {
    // Looked up again on the tap instead of reusing what ShowNeighbours found, and a null at the
    // bottom of the list does nothing.
    const auto previous = m_Selection->GetDailyOp(m_DailyOp, -1);
    if (!previous) return;
    // The selection moves first, because SelectMission takes the op from it when the dialog is
    // filled again.
    m_Selection->SetNewDailyOp(previous);
    Initialize();
}

void DailyOpDialog::OnNextClicked() {
    const auto next = m_Selection->GetDailyOp(m_DailyOp, 1);
    if (!next) return;
    // A locked rung is told about over this dialog; the selection stays.
    if (next->locked()) {
        const auto dialog = m_LocationLockedDialog ? m_LocationLockedDialog->Value() : nullptr;
        if (dialog && m_DialogCache) {
            // The locked rung is passed through the cache, ahead of showing the dialog that tells
            // about it.
            m_DialogCache->SetDailyOp(next);
            m_GuiModule->ShowDialog(dialog);
        }
        return;
    }
    m_Selection->SetNewDailyOp(next);
    Initialize();
}

void DailyOpDialog::OnDisable() {
    if (m_QuickPlayGui) m_QuickPlayGui->CleanOnDisable();
    // Repeats what Hide does, because the object can be disabled without Hide being called, and
    // the layer would then stay muted after the dialog is gone.
    if (m_SoundsManager) m_SoundsManager->MuteSoundEffects(false, kQuietedLayer);
    ZoneMissionDialog::OnDisable();
}

void DailyOpDialog::OnDestroy() {
    for (const auto& button : {m_ResetButton, m_PreviousButton, m_NextButton})
        if (button) button->onClick.RemoveAll(this);
    for (const auto& button : m_QuickPlayButtons)
        if (button) button->Clicked.RemoveAll(this);
    // Gives back the rows rented in FirstInitialize before the base tears down its own part.
    m_Challenges.Return();
    ZoneMissionDialog::OnDestroy();
}

}  // namespace Kelvo
