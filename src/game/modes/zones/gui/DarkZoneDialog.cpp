/*
 * Runs the mission dialog of a dark-zone stage, from filling the team to a normal launch or a
 * quick win. SelectMission copies the selected mission into m_Mission, and ShowMission then fills
 * m_Team, the rewards and the buttons from it. A pick in the overlay comes back through
 * SelectHero, which changes m_Team and redraws slots, requirements and buttons. Both ways to start
 * pass through IsPlayable, a leader check and a power check, while m_Launching holds off a second
 * start. Mission-dependent steps dereference m_Mission, so a mission has to be selected before
 * they run.
 */
#include "game/modes/zones/gui/DarkZoneDialog.h"

#include <algorithm>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/liveops/offers/kinds/HeroOffer.h"
#include "game/menu/dialogs/DialogCache.h"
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
#include "game/modes/campaign/records/BoostedElementRecordGui.h"
#include "game/modes/campaign/records/GuiParts.h"
#include "game/modes/campaign/team/MissionHeroGUI.h"
#include "game/modes/missions/IMission.h"
#include "game/modes/raids/RaidManager.h"
#include "game/modes/zones/dark-zone/DarkZoneManager.h"
#include "game/modes/zones/dark-zone/SelectDarkZoneManager.h"
#include "game/modes/zones/gui/DarkZoneEndScreen.h"
#include "game/modes/zones/gui/DarkZoneHeroSelectOverlayGUI.h"
#include "game/modes/zones/gui/DarkZoneTiredDialog.h"
#include "game/modes/zones/gui/ZoneLaunchChecks.h"
#include "game/modes/zones/gui/ZoneNoticeDialogs.h"
#include "game/modes/zones/gui/ZoneRequirementsGui.h"
#include "game/modes/zones/gui/ZoneTeamSlots.h"

namespace Kelvo {

KELVO_REGISTER(DarkZoneDialog);

namespace {
using GuiParts::SetActive;
using GuiParts::SetText;
using Tarnwick::Core::NumberFormatting;
}  // namespace

void DarkZoneDialog::Describe(Engine::Type<DarkZoneDialog>& type) {
    using D = DarkZoneDialog;
    // Only the fields this class adds are described here; m_PlayButton, m_Name, m_Heroes and
    // m_Requirements, used below, are inherited.
    type.Name("Kelvo::DarkZoneDialog")
        .Base<ZoneMissionDialog>()
        .Field("m_HeroSelectOverlay", &D::m_HeroSelectOverlay)
        .Field("m_QuickWinButton", &D::m_QuickWinButton)
        .Field("m_QuickWinPrice", &D::m_QuickWinPrice)
        .Field("m_QuickWinLocked", &D::m_QuickWinLocked)
        .Field("m_QuickWinLockedButton", &D::m_QuickWinLockedButton)
        .Field("m_MotivateButton", &D::m_MotivateButton)
        .Field("m_MotivatePrice", &D::m_MotivatePrice);
}

void DarkZoneDialog::Construct(Engine::Ref<DarkZoneManager> darkZoneManager,
                               Engine::Ref<SelectDarkZoneManager> selection) {
    m_DarkZoneManager = std::move(darkZoneManager);
    m_Selection = std::move(selection);
    // Without a menu the three references stay null. Each use tests the reference and then its
    // Value(), so the matching dialog or screen is simply not opened.
    if (!m_Menu) return;
    m_QuickPlayEndScreen = m_Menu->Reference<DarkZoneQuickPlayEndScreen>();
    m_TiredDialog = m_Menu->Reference<DarkZoneTiredDialog>();
    m_QuickWinLockedDialog = m_Menu->Reference<DarkZoneQuickWinLockedDialog>();
}

void DarkZoneDialog::FirstInitialize() {
    ZoneMissionDialog::FirstInitialize();
    // The flag keeps a repeated call from adding the handlers twice, which would make one tap run
    // its action two times.
    if (!m_Connected) {
        if (m_PlayButton) m_PlayButton->onClick.Add(this, &DarkZoneDialog::OnPlayClicked);
        if (m_QuickWinButton) m_QuickWinButton->onClick.Add(this, &DarkZoneDialog::OnQuickWinClicked);
        if (m_MotivateButton) m_MotivateButton->onClick.Add(this, &DarkZoneDialog::OnMotivateClicked);
        if (m_QuickWinLockedButton) m_QuickWinLockedButton->onClick.Add(this, &DarkZoneDialog::OnQuickWinLockedClicked);
        m_Connected = true;
    }
}

Engine::Ref<IMission> DarkZoneDialog::SelectMission() {
    // The selection is read once here. The rest of the dialog works on m_Mission, so a later
    // change of the selection does not reach it until SelectMission runs again.
    m_Mission = SelectedMission();
    return shownMission();
}

Engine::Ref<IMission> DarkZoneDialog::shownMission() const { return m_Mission.As<IMission>(); }

CampaignHeroSelectOverlayGUI* DarkZoneDialog::heroSelectOverlay() const { return m_HeroSelectOverlay.get(); }

void DarkZoneDialog::ShowMission() {
    SetText(m_Name, m_Mission->darkZoneName());
    FirstFillHeroes();
    SetRewards();
    SetButtons();
}

void DarkZoneDialog::FirstFillHeroes() {
    // A remembered team wins over an auto-filled one. When it has no hero at all, AutoFillTeam
    // below replaces it in m_Team; otherwise AutoFilledTeam only computes the alternative and
    // leaves m_Team alone.
    m_Team = PreviousHeroes(*m_Mission);
    // The offers hear the auto-filled team also when the remembered one is placed.
    const auto autoFill = HasTeam() ? AutoFilledTeam() : AutoFillTeam();
    m_HeroOffer.TellAutoFill(m_Mission.As<IMission>(), autoFill);
    // Comes after the auto-fill, because the requirements it draws read m_AutofillHeroes, which
    // AutoFilledTeam has just set. No hero is passed as selected on the first fill.
    InitializeHeroes(nullptr);
}

std::vector<Engine::Ref<Hero>> DarkZoneDialog::AutoFillTeam() {
    if (m_Mission) m_Team = AutoFilledTeam();
    return m_Team;
}

std::vector<Engine::Ref<Hero>> DarkZoneDialog::AutoFilledTeam() {
    // Candidates must be unlocked, not away on a raid and still have stamina. The manager then
    // chooses among them by the leader's type, the wingmen's type and the mission's enemy
    // probabilities.
    auto team = m_HeroManager->GetAutoFillHeroes(
        [](const Hero& hero) {
            return !hero.isLockedHero() && hero.heroRaidStatus() != RaidStatus::OnRaid &&
                   DarkZoneHeroSelectOverlayGUI::HasStamina(hero);
        },
        m_Mission->leaderType(), m_Mission->wingMenType(), m_Mission->enemyProbabilities());
    // The list is kept as the manager returned it, before padding. With two heroes found,
    // m_AutofillHeroes holds two, while the returned team holds those two and an empty third slot.
    m_AutofillHeroes = team;
    team.resize(3);
    return team;
}

void DarkZoneDialog::InitializeHeroes(const Engine::Ref<Hero>& selectedHero) {
    // Drawing the slots also yields the summary the requirements are drawn from, so both describe
    // the same m_Team.
    InitializeRequirements(
        ZoneTeamSlots::Show(m_Heroes, m_Team, *m_Mission, GameModesGui::GameMode::DarkZone, selectedHero, m_Boosted));
}

void DarkZoneDialog::InitializeRequirements(const ZoneTeamSlots::Shown& shown) {
    if (m_Requirements)
        m_Requirements->ShowTeam(shown, m_Team, m_AutofillHeroes,
                                 WeaponTypeGui::GetIconSpriteName(m_Mission->leaderType()), m_Mission->requiredPower(),
                                 recommendedMultiplier());
}

void DarkZoneDialog::OnUnlockedHero() {
    // Once a launch has begun the team must stay as it is, so a hero unlocked in that time does
    // not refill it.
    if (m_Mission && !m_Launching) AutoFillTeam();
}

void DarkZoneDialog::OpenOverlay(int slotIndex) {
    if (!m_Mission || !m_HeroSelectOverlay || m_Launching) return;
    // SelectHero is told the hero but not the slot, so the index is remembered here. Slot 0 takes
    // the leader's type, the other slots the wingmen's.
    m_SelectingIndex = slotIndex;
    m_HeroSelectOverlay->ShowForSlot(slotIndex, slotIndex == 0 ? m_Mission->leaderType() : m_Mission->wingMenType(),
                                     m_Mission.As<IMission>(), m_Team, m_HeroOffer.offer());
}

void DarkZoneDialog::SelectHero(const Engine::Ref<Hero>& hero, bool selected) {
    // A refused choice leaves slots and buttons untouched. An accepted one changes m_Team, and
    // since the tired state in SetButtons depends on the team, the buttons are refreshed too.
    if (!m_Mission || !ZoneTeamSlots::SelectHeroIntoSlot(m_Team, m_SelectingIndex, hero, selected)) return;
    InitializeHeroes(hero);
    SetButtons();
}

void DarkZoneDialog::SetRewards() { ShowRewards(m_Mission->rewards()); }

bool DarkZoneDialog::CanQuickWin() const {
    // IsPlayable comes first because it also tests m_Mission for null, and the lines below
    // dereference it.
    if (!IsPlayable() || IsQuickWinLocked() || !ZoneLaunchChecks::HasLeader(m_Team)) return false;
    // Both limits are inclusive: with a price of 2 and a required power of 1000, 2 tickets and
    // 1000 power pass, while 2 tickets and 999 power do not.
    return quickWinTickets() >= m_DarkZoneManager->data()->GetQuickWinTicketPrice(*m_Mission) &&
           TeamPower() >= m_Mission->requiredPower();
}

void DarkZoneDialog::SetButtons() {
    const auto& data = m_DarkZoneManager->data();
    // A tap on either button with something missing tells what is missing; with no leader it opens his choice.
    if (m_PlayButton) m_PlayButton->SetInteractable(IsPlayable() && !m_Launching);
    // The three quick-win objects follow one condition, so the button and its locked counterpart
    // are not shown together.
    SetActive(m_QuickWinButton, !IsQuickWinLocked());
    SetActive(m_QuickWinLocked, IsQuickWinLocked());
    SetActive(m_QuickWinLockedButton, IsQuickWinLocked());
    if (m_QuickWinButton) m_QuickWinButton->SetInteractable(IsPlayable() && !m_Launching);
    // The first quick win of the player costs nothing, and says so.
    const int32_t price = data->GetQuickWinTicketPrice(*m_Mission);
    // Without localization a free quick win reads as the formatted number 0 instead of the
    // localized word.
    SetText(m_QuickWinPrice,
            price == 0 && localization ? localization->Localize("ID_Free") : NumberFormatting::Format(price));
    // With every hero of the class tired, the play part offers to motivate one for stimulation packs.
    const bool tired = !HasTeam() && TiredHero();
    SetActive(m_PlayButton, !tired);
    SetActive(m_MotivateButton, tired);
    SetText(m_MotivatePrice, NumberFormatting::Format(data->stimulationPackCost()));
    if (m_QuickWinLocked && localization)
        m_QuickWinLocked->SetText(localization->LocalizeFormat(
            "ID_DarkZoneQuickWinUnlockTip", {NumberFormatting::Format(data->unlockStageForQuickWin())}));
}

void DarkZoneDialog::AssignTeam() { m_Mission->AssignHeroes(teamMember(0), teamMember(1), teamMember(2)); }

bool DarkZoneDialog::IsPlayable() const { return m_Mission && !m_Mission->isLocked() && !m_Mission->isFinished(); }

int32_t DarkZoneDialog::TeamPower() const { return m_Mission ? ZoneTeamSlots::Power(m_Team, *m_Mission) : 0; }

void DarkZoneDialog::OnPlayClicked() {
    if (!IsPlayable() || m_Launching) return;
    // A missing leader leads straight to the choice for slot 0, before power is looked at.
    if (!ZoneLaunchChecks::HasLeader(m_Team)) return OpenOverlay(0);
    // With no checks object the launch starts at once, without the power check or the
    // recommended-power question.
    if (!m_Checks) return LoadDarkZone().Forget();
    if (!m_Checks->HasPower(m_Team, TeamPower(), m_Mission->requiredPower(), true)) return;
    // The answer may arrive after the state has changed, so the callback tests again that the
    // mission is playable and no launch is under way.
    PlayWhenRecommended(TeamPower(), m_Mission->requiredPower(), [this](bool play) {
        if (play && IsPlayable() && !m_Launching) LoadDarkZone().Forget();
    });
}

Engine::Task<> DarkZoneDialog::LoadDarkZone() { return LaunchWithTeam(); }

Engine::Task<bool> DarkZoneDialog::Launch(Engine::Ref<IMission> mission) {
    return m_DarkZoneManager->LoadDarkZone(mission.As<DarkZoneMission>());
}

void DarkZoneDialog::OnQuickWinClicked() {
    if (!IsPlayable() || m_Launching) return;
    if (IsQuickWinLocked()) return OnQuickWinLockedClicked();
    if (!ZoneLaunchChecks::HasLeader(m_Team)) return OpenOverlay(0);
    const int32_t price = m_DarkZoneManager->data()->GetQuickWinTicketPrice(*m_Mission);
    // Tickets are checked before power, and a failed ticket check skips the power check.
    if (m_Checks && (!m_Checks->HasTickets(m_Wallet.get(), price) ||
                     !m_Checks->HasPower(m_Team, TeamPower(), m_Mission->requiredPower(), false)))
        return;
    // Repeats the conditions without the checks object, so tickets and power are still enforced
    // when m_Checks is null.
    if (!CanQuickWin()) return;
    // The heroes go onto the mission before the manager plays it. The dialogs are hidden
    // afterwards, and the result screen is shown last so that it is not covered by them.
    AssignTeam();
    m_DarkZoneManager->QuickPlayDarkZone(m_Mission, price);
    m_GuiModule->HideAllDialogs();
    if (const auto screen = QuickPlayEndScreen()) m_GuiModule->ShowScreen(screen);
}

Engine::Ref<DarkZoneMission> DarkZoneDialog::SelectedMission() const {
    return m_Selection ? m_Selection->currentDarkZone() : nullptr;
}

std::vector<Engine::Ref<Hero>> DarkZoneDialog::PreviousHeroes(const DarkZoneMission& mission) const {
    // An empty result makes HasTeam false, which sends FirstFillHeroes to the auto-fill.
    return m_Selection ? m_Selection->GetPreviousHeroes(mission) : std::vector<Engine::Ref<Hero>>{};
}

bool DarkZoneDialog::IsQuickWinLocked() const { return m_DarkZoneManager->data()->isQuickWinLocked(); }

Engine::Ref<Tarnwick::Core::GUIScreen> DarkZoneDialog::QuickPlayEndScreen() const {
    if (const auto screen = m_QuickPlayEndScreen ? m_QuickPlayEndScreen->Value() : nullptr) return screen;
    return nullptr;
}

bool DarkZoneDialog::HasTeam() const {
    // Slots can be present but empty, so the size of m_Team says nothing; a vector of three null
    // heroes counts as no team.
    return std::any_of(m_Team.begin(), m_Team.end(), [](const auto& hero) { return static_cast<bool>(hero); });
}

Engine::Ref<Hero> DarkZoneDialog::TiredHero() const {
    if (!m_Mission) return nullptr;
    // The leader's type is used as a bit mask, and a hero fits when his class has no bit outside
    // it. With mask 6, class 2 gives 2 & ~6 = 0 and fits, while class 8 leaves 8 and does not. The
    // first match in the visible order is returned.
    const auto mask = static_cast<int32_t>(m_Mission->leaderType());
    for (const auto& hero : m_HeroManager->visibleHeroes())
        if (hero && !hero->isLockedHero() && hero->darkZoneStamina() < 1 &&
            (static_cast<int32_t>(hero->classType()) & ~mask) == 0)
            return hero;
    return nullptr;
}

void DarkZoneDialog::OnMotivateClicked() {
    // The hero is looked up again at the tap rather than kept from SetButtons, as his stamina may
    // have changed since.
    const auto hero = TiredHero();
    const auto dialog = m_TiredDialog ? m_TiredDialog->Value() : nullptr;
    if (!hero || !dialog || !m_DialogCache) return;
    // ShowDialog carries no hero, so he is put into the cache before the dialog opens.
    m_DialogCache->SetAttemptedUsedHero(hero);
    m_GuiModule->ShowDialog(dialog);
}

void DarkZoneDialog::OnQuickWinLockedClicked() {
    if (const auto dialog = m_QuickWinLockedDialog ? m_QuickWinLockedDialog->Value() : nullptr)
        m_GuiModule->ShowDialog(dialog);
}

void DarkZoneDialog::ConnectEvents() {
    ZoneMissionDialog::ConnectEvents();
    m_DarkZoneManager->data()->HeroStatusChanged.Add(this, &DarkZoneDialog::OnHeroStatusChanged);
}

void DarkZoneDialog::DisconnectEvents() {
    // Undoes ConnectEvents in reverse order: this class's handler goes first, the base's
    // connections last.
    m_DarkZoneManager->data()->HeroStatusChanged.RemoveAll(this);
    ZoneMissionDialog::DisconnectEvents();
}

// A motivated hero is rested again: the auto-filled team, which may take him, fills the slots.
void DarkZoneDialog::OnHeroStatusChanged() { OnAutoFillClicked(); }

void DarkZoneDialog::OnDestroy() {
    for (const auto& button : {m_QuickWinButton, m_MotivateButton, m_QuickWinLockedButton})
        if (button) button->onClick.RemoveAll(this);
    ZoneMissionDialog::OnDestroy();
}

}  // namespace Kelvo
