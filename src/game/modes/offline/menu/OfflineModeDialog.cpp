/*
 * Prepares and launches one offline mission. Initialize rebuilds the whole dialog from the
 * campaign manager's current mission: it lets the game pick a team, then fills header, boosted
 * elements, hero slots, challenges, rewards and arrows. The arrows change the manager's selection
 * and run Initialize again, so the manager, not the dialog, decides which mission is shown. Play
 * hides the dialogs, hands the team to the mission and waits for the load, with a flag that blocks
 * a second launch meanwhile. Listeners and challenge rows are set up once and released in
 * OnDestroy.
 */
#include "game/modes/offline/menu/OfflineModeDialog.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/layout/GUITable.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/mission/challenges/Challenge.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/modes/campaign/dialog/MissionDialogParts.h"
#include "game/modes/campaign/records/BoostedElementRecordGui.h"
#include "game/modes/campaign/records/GuiParts.h"
#include "game/modes/campaign/records/MenuHeroesAutofilledEvent.h"
#include "game/modes/campaign/records/RewardCells.h"
#include "game/modes/campaign/team/MissionHeroGUI.h"
#include "game/modes/offline/CampaignManagerOffline.h"
#include "game/modes/offline/menu/OfflineModeLockedDialog.h"
#include "game/modes/offline/menu/OfflineSmallRewardGui.h"

namespace Kelvo {

KELVO_REGISTER(OfflineModeDialog);

namespace {
using GuiParts::SetActive;
using GuiParts::SetText;
using Tarnwick::Core::NumberFormatting;
// Show mutes sound effects on this layer, and Hide and OnDisable unmute them; the calls must name
// the same layer to cancel each other.
constexpr int kMenuSoundLayer = 30;

// Skips a button the layout does not have. The dialog is registered as the owner, which lets
// Unlisten remove its listeners without naming the methods.
void Listen(const Engine::Ref<Engine::Button>& button, OfflineModeDialog* owner, void (OfflineModeDialog::*method)()) {
    if (button) button->onClick.Add(owner, method);
}
void Unlisten(const Engine::Ref<Engine::Button>& button, OfflineModeDialog* owner) {
    if (button) button->onClick.RemoveAll(owner);
}
}  // namespace

void OfflineModeDialog::Describe(Engine::Type<OfflineModeDialog>& type) {
    using D = OfflineModeDialog;
    type.Name("Kelvo::OfflineModeDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_MissionNumber", &D::m_MissionNumber)
        .Field("m_MissionTypeIcon", &D::m_MissionTypeIcon)
        .Field("m_MissionName", &D::m_MissionName)
        .Field("m_MissionDescription", &D::m_MissionDescription)
        .Field("m_Boosted", &D::m_Boosted)
        .Field("m_Heroes", &D::m_Heroes)
        .Field("m_Table", &D::m_Table)
        .Field("m_RewardGrid", &D::m_RewardGrid)
        .Field("m_PlayButton", &D::m_PlayButton)
        .Field("m_LeftButton", &D::m_LeftButton)
        .Field("m_LeftName", &D::m_LeftName)
        .Field("m_RightButton", &D::m_RightButton)
        .Field("m_RightName", &D::m_RightName)
        .Field("m_RightLock", &D::m_RightLock)
        .Field("m_CloseButton", &D::m_CloseButton)
        .Field("m_DialogOpened", &D::m_DialogOpened);
}

void OfflineModeDialog::Construct(Engine::Ref<HeroManager> heroManager,
                                  Engine::Ref<CampaignManagerOffline> campaignManagerOffline,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_HeroManager = std::move(heroManager);
    m_CampaignManagerOffline = std::move(campaignManagerOffline);
    m_GuiPool = std::move(guiPool.value);
    m_SoundsManager = std::move(soundsManager.value);
    // Without a menu this stays null, and the right arrow towards a locked mission then opens
    // nothing.
    if (menu.value) m_LockedDialog = menu.value->Reference<OfflineModeLockedDialog>();
}

void OfflineModeDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    // Guards against adding the listeners twice, which would make one click act twice.
    if (!m_Connected) {
        Listen(m_PlayButton, this, &OfflineModeDialog::OnPlayClicked);
        Listen(m_LeftButton, this, &OfflineModeDialog::OnLeftClicked);
        Listen(m_CloseButton, this, &OfflineModeDialog::OnCloseClicked);
        Listen(m_RightButton, this, &OfflineModeDialog::OnRightClicked);
        m_Connected = true;
    }
    // Offline the game always plays the team it chose: the slots open no selection.
    for (const auto& slot : m_Heroes)
        if (slot) slot->AddReferences({});
    // The table is rented once here and given back in OnDestroy; Initialize just shows other
    // challenges in it.
    m_Challenges.Rent(m_GuiPool, m_Table);
}

// The order matters: FillTeam sets the leader and the autofill list that SetHeroes and
// playInteractable read, and the boosted records are shown before SetHeroes may flash them. It
// also runs while the dialog is open, when an arrow moves to another mission.
void OfflineModeDialog::Initialize() {
    GUIDialog::Initialize();
    m_CurrentMission = m_CampaignManagerOffline->currentOfflineMission();
    // With no current mission playInteractable answers false, so a click on Play starts nothing.
    if (!m_CurrentMission) {
        Engine::Log::Error("OfflineModeDialog: opened with no offline mission chosen");
        return;
    }
    FillTeam();
    MissionDialogParts::ShowHeader({m_MissionNumber, m_MissionTypeIcon, m_MissionName, m_MissionDescription},
                                   *m_CurrentMission);
    MissionDialogParts::ShowBoosted(m_Boosted, *m_CurrentMission);
    SetHeroes();
    m_Challenges.Show(m_CurrentMission->missionChallenges());
    SetRewards();
    // A mission without a leader would load a weapon nobody holds.
    if (m_PlayButton) m_PlayButton->SetInteractable(playInteractable());
    SetNavigation();
}

// Needs an unlocked mission, a leader and no launch under way. OnPlayClicked asks again, so a
// click is refused even if the button's look is out of date.
bool OfflineModeDialog::playInteractable() const {
    return m_CurrentMission && !m_CurrentMission->lockedNormal() && m_Leader && !m_Launching;
}

void OfflineModeDialog::FillTeam() {
    m_AutoFill = MissionDialogParts::AutoFill(*m_HeroManager, *m_CurrentMission);
    // The autofill may return fewer than three heroes; with two of them, at(2) gives a null second
    // wingman instead of reading past the end.
    const auto at = [this](size_t i) { return i < m_AutoFill.size() ? m_AutoFill[i] : Engine::Ref<Hero>(); };
    m_Leader = at(0);
    m_WingMan1 = at(1);
    m_WingMan2 = at(2);
    m_EventAggregator->Publish(Engine::New<MenuHeroesAutofilledEvent>(m_CurrentMission.As<IMission>(), m_AutoFill));
}

void OfflineModeDialog::SetHeroes() {
    const std::vector<Engine::Ref<Hero>> team{m_Leader, m_WingMan1, m_WingMan2};
    // One hero with an unlocked passive skill is enough to make this true, and each slot gets the
    // same answer.
    const bool passive =
        std::ranges::any_of(team, [](const Engine::Ref<Hero>& hero) { return hero && !hero->isPassiveSkillLocked(); });
    const auto enemies = m_CurrentMission->enemyProbabilities();
    int32_t power = 0, bonus = 0;
    // Stops at the shorter list: with two widgets and the team of three, slots 0 and 1 are filled
    // and the third hero is not shown. An empty team place still initializes its widget, with a
    // null hero.
    for (size_t slot = 0; slot < m_Heroes.size() && slot < team.size(); ++slot) {
        const auto& widget = m_Heroes[slot];
        if (!widget) continue;
        const auto& hero = team[slot];
        // Slot 0 is measured against the leader type, the others against the wingmen type.
        const bool flashed =
            widget->Initialize(hero, slot == 0 ? m_CurrentMission->leaderType() : m_CurrentMission->wingMenType(), 0,
                               m_CurrentMission->element(), m_CurrentMission->faction(), enemies, slot == 0,
                               MissionDialogParts::kFlashDelay, power, bonus, m_AutoFill, hero, passive,
                               GameModesGui::GameMode::OfflineMode, false);
        if (flashed && hero) MissionDialogParts::FlashBoosted(m_Boosted, *hero);
    }
}

void OfflineModeDialog::SetRewards() {
    // Clears the previous mission's cells first, since an arrow refills the grid without closing
    // the dialog.
    if (m_RewardGrid) m_RewardGrid->MakeEmpty();
    m_Rewards = m_CurrentMission->rewards();
    if (m_RewardGrid)
        FillRewardCells<OfflineSmallRewardGui>(
            *m_RewardGrid, m_GuiPool, nullptr, m_Rewards,
            [](OfflineSmallRewardGui& cell, const Engine::Ref<GameReward>& reward) { cell.Initialize(reward); });
}

// A neighbour is null at the end of the current world; the lock is asked for only when a next
// mission exists.
void OfflineModeDialog::SetNavigation() {
    m_PreviousMission = m_CampaignManagerOffline->GetPreviousOfflineMissionInCurrentWorld(m_CurrentMission);
    m_NextMission = m_CampaignManagerOffline->GetNextOfflineMissionInCurrentWorld(m_CurrentMission);
    MissionDialogParts::ShowArrows({m_LeftButton, m_LeftName, m_RightButton, m_RightName, m_RightLock},
                                   m_PreviousMission.get(), m_NextMission.get(),
                                   m_NextMission && m_NextMission->lockedNormal());
}

void OfflineModeDialog::OnPlayClicked() {
    if (!playInteractable()) return;
    Play().Forget();
}

Engine::Task<> OfflineModeDialog::Play() {
    // A local reference keeps the launch on this mission even if the dialog's current mission
    // changes during the wait.
    const auto mission = m_CurrentMission;
    m_GuiModule->HideAllDialogs();
    // The team must be on the mission before LoadMission starts with it.
    mission->AssignHeroes(m_Leader, m_WingMan1, m_WingMan2);
    // Set before the wait, so that playInteractable refuses another launch until the load has
    // answered.
    m_Launching = true;
    if (m_PlayButton) m_PlayButton->SetInteractable(false);
    const bool started = co_await m_CampaignManagerOffline->LoadMission(mission);
    m_Launching = false;
    // After a launch the dialog stays closed until the mission is over.
    if (!started && m_PlayButton) m_PlayButton->SetInteractable(true);
}

void OfflineModeDialog::OnLeftClicked() {
    if (!m_PreviousMission) return;
    // The selection must change first, because Initialize reads the mission back from the manager.
    m_CampaignManagerOffline->SelectOfflineMission(m_PreviousMission, false);
    Initialize();
}

void OfflineModeDialog::OnRightClicked() {
    if (!m_NextMission) return;
    // A locked neighbour is not selected: the manager is given the mission still shown, the locked
    // dialog opens, and this dialog keeps its content.
    if (m_NextMission->lockedNormal()) {
        m_CampaignManagerOffline->previousOfflineMission(m_CurrentMission);
        if (auto dialog = m_LockedDialog ? m_LockedDialog->Value() : nullptr) m_GuiModule->ShowDialog(dialog);
        return;
    }
    m_CampaignManagerOffline->SelectOfflineMission(m_NextMission, false);
    Initialize();
}

void OfflineModeDialog::OnCloseClicked() { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

void OfflineModeDialog::Show() {
    GUIDialog::Show();
    if (!m_SoundsManager) return;
    if (m_DialogOpened) m_SoundsManager->PlayMenuSound(m_DialogOpened);
    m_SoundsManager->MuteSoundEffects(true, kMenuSoundLayer);
}

void OfflineModeDialog::Hide() {
    GUIDialog::Hide();
    // Lifts the mute that Show put on this layer.
    if (m_SoundsManager) m_SoundsManager->MuteSoundEffects(false, kMenuSoundLayer);
}

void OfflineModeDialog::OnDisable() {
    // Repeated from Hide so that a dialog disabled without being hidden does not leave the effects
    // muted.
    if (m_SoundsManager) m_SoundsManager->MuteSoundEffects(false, kMenuSoundLayer);
    for (const auto& slot : m_Heroes)
        if (slot) slot->BeforeHide();
    if (m_RewardGrid) m_RewardGrid->MakeEmpty();
    GUIDialog::OnDisable();
}

void OfflineModeDialog::OnDestroy() {
    // The listeners hold a plain pointer to this dialog, so they have to go before it does.
    for (const auto& button : {m_PlayButton, m_LeftButton, m_CloseButton, m_RightButton}) Unlisten(button, this);
    m_Challenges.Return();
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
