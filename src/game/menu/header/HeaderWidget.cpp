/*
 * Keeps the main header in step with the player's data and plays the experience and level-up
 * effects. Initialize redraws everything from the managers, both at the start and after a data
 * load; between loads, single events refresh single parts. The level, experience and maximum held
 * here are what the bar shows, and they may trail the real data while it moves.
 * OnExperienceChanged compares the two to tell a plain gain from a new level, so code that sets
 * these fields must stop the running tween first. Dialogs are resolved from menu references when
 * they are needed.
 */
#include "game/menu/header/HeaderWidget.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/menu/badges/GuiNotificationManager.h"
#include "game/menu/badges/HelpShiftGuiNotification.h"
#include "game/menu/badges/InboxGuiNotification.h"
#include "game/menu/badges/LaterGuiNotifications.h"
#include "game/menu/profile/ProfileDialog.h"
#include "game/menu/profile/accounts/AccountsDialog.h"
#include "game/menu/rewards/PlayerLevelUpDialog.h"
#include "game/menu/settings/SettingsDialog.h"
#include "game/menu/widgets/VipBadge.h"
#include "game/model/data/core/PortraitsData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/vip/VipManager.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

KELVO_REGISTER(HeaderWidget);

namespace {
using Tarnwick::Core::NumberFormatting;
// UpdateNotification filters on the same two types, so a badge type added here must be added there
// too, or its news would not refresh the badge. Pointers to typeid results stay valid for the
// whole run.
const GuiNotificationManager::Types kHeaderBadges{&typeid(InboxGuiNotification), &typeid(HelpShiftGuiNotification)};
}  // namespace

// The first three managers are used without a check while the header is drawn and must be given.
// The optional ones may be empty: each is tested where it is used.
void HeaderWidget::Construct(Engine::Ref<PlayerDetailManager> playerDetailManager,
                             Engine::Ref<GuiNotificationManager> notificationManager,
                             Engine::Ref<VipManager> vipManager,
                             Engine::Optional<Engine::Ref<PlayerManager>> playerManager,
                             Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                             Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager,
                             Engine::Optional<Engine::Ref<AccountsDialog>> accountsDialog) {
    m_TutorialManager = std::move(tutorialManager.value);
    m_AccountsDialog = std::move(accountsDialog.value);
    m_PlayerDetailManager = std::move(playerDetailManager);
    m_PlayerManager = std::move(playerManager.value);
    m_NotificationManager = std::move(notificationManager);
    m_VipManager = std::move(vipManager);
    if (menu.value) {
        m_LevelUpDialog = menu.value->Reference<PlayerLevelUpDialog>();
        m_SettingsDialog = menu.value->Reference<SettingsDialog>();
        m_ProfileDialog = menu.value->Reference<ProfileDialog>();
    }
}

// The clicks are paired with OnDestroy and not with DisconnectEvents, so they do not follow the
// connecting and disconnecting of the data events.
void HeaderWidget::FirstInitialize() {
    if (m_ProfileButton) m_ProfileButton->onClick.Add(this, &HeaderWidget::OnProfileClicked);
    if (m_SettingsButton) m_SettingsButton->onClick.Add(this, &HeaderWidget::OnSettingsClicked);
}

void HeaderWidget::OnDestroy() {
    if (m_ProfileButton) m_ProfileButton->onClick.RemoveAll(this);
    if (m_SettingsButton) m_SettingsButton->onClick.RemoveAll(this);
    GUIWidget::OnDestroy();
}

// This runs again on NewDataLoaded and on a data server action, so each step must bear being
// repeated.
void HeaderWidget::Initialize() {
    SetVip();
    SetPortrait();
    SetLevel();
    SetName();
    // An empty notification passes the type filter and forces the badge to be worked out anew.
    UpdateNotification({});
    CelebrateMissedLevelUp();
}

void HeaderWidget::CelebrateMissedLevelUp() {
    // A level gained while another screen's header was up (a mission's end leads to the campaign map) raised its
    // event to nobody: it is celebrated when this header comes back.
    if (m_PlayerDetailManager->data()->hasUncelebratedLevelUp()) ShowLevelUpDialogAsync().Forget();
}

// Apart from the first subscription, which disposables() holds, each handler added here has its
// removal in DisconnectEvents; a new one needs both lines.
void HeaderWidget::ConnectEvents() {
    disposables().Add(
        m_EventAggregator->Subscribe<Tarnwick::Core::IGetDataServerAction>(this, &HeaderWidget::OnDataLoaded));
    m_NotificationManager->UpdateNotification.Add(this, &HeaderWidget::UpdateNotification);
    const auto& details = m_PlayerDetailManager->data();
    details->NewDataLoaded.Add(this, &HeaderWidget::Initialize);
    details->LevelUp.Add(this, &HeaderWidget::OnLevelUp);
    details->ExperienceChanged.Add(this, &HeaderWidget::OnExperienceChanged);
    details->NameChanged.Add(this, &HeaderWidget::SetName);
    if (const auto portraits = portraitsData()) portraits->PortraitChanged.Add(this, &HeaderWidget::SetPortrait);
    m_VipManager->data()->VipLevelUp.Add(this, &HeaderWidget::OnVipChanged);
    m_VipManager->data()->DebugLevelChanged.Add(this, &HeaderWidget::OnVipChanged);
}

void HeaderWidget::DisconnectEvents() {
    // The managers live in the core scene; at the game's end they may go first.
    if (m_NotificationManager)
        m_NotificationManager->UpdateNotification.Remove(this, &HeaderWidget::UpdateNotification);
    const auto& details = m_PlayerDetailManager->data();
    details->NewDataLoaded.Remove(this, &HeaderWidget::Initialize);
    details->LevelUp.Remove(this, &HeaderWidget::OnLevelUp);
    details->ExperienceChanged.Remove(this, &HeaderWidget::OnExperienceChanged);
    details->NameChanged.Remove(this, &HeaderWidget::SetName);
    if (const auto portraits = portraitsData()) portraits->PortraitChanged.Remove(this, &HeaderWidget::SetPortrait);
    m_VipManager->data()->VipLevelUp.Remove(this, &HeaderWidget::OnVipChanged);
    m_VipManager->data()->DebugLevelChanged.Remove(this, &HeaderWidget::OnVipChanged);
    // The bar's callbacks write to this widget, so the tween must not run on after the header is
    // disconnected.
    m_BarTween.Kill();
}

void HeaderWidget::SetVip() {
    VipBadge::Show(m_VipBackground.get(), m_VipLevelText.get(), m_VipManager->data()->displayLevelNumber());
}

// Without portrait data or a selected hero, the avatar keeps the picture it has.
void HeaderWidget::SetPortrait() {
    const auto portraits = portraitsData();
    const auto hero = portraits ? portraits->selectedPortraitHero() : Engine::Ref<Hero>();
    if (hero && m_PlayerAvatar) m_PlayerAvatar->SetSprite(hero->cardSpriteName());
}

// Jumps straight to the real values. The tween is killed first, since its next step would
// overwrite the experience set here.
void HeaderWidget::SetLevel() {
    m_BarTween.Kill();
    const auto& details = m_PlayerDetailManager->data();
    m_Level = details->levelNumber();
    m_Experience = details->experience();
    m_MaxExperience = details->maxExperience();
    if (m_PlayerLevelText) m_PlayerLevelText->SetText(NumberFormatting::Format(m_Level));
    if (m_LevelSlider) m_LevelSlider->SetValue(details->experienceProgress(), false);
    if (m_MaxLevelObject) m_MaxLevelObject->SetActive(details->isMaxLevel());
}

Engine::Ref<PortraitsData> HeaderWidget::portraitsData() const {
    return m_PlayerManager ? m_PlayerManager->portraitsData() : Engine::Ref<PortraitsData>();
}

void HeaderWidget::SetName() {
    if (m_PlayerNameText) m_PlayerNameText->SetText(m_PlayerDetailManager->data()->playerName());
}

// The notification only decides whether to look; the badge's state comes from the manager for both
// types together. If the inbox is cleared while support news is still waiting, the badge stays on.
void HeaderWidget::UpdateNotification(Engine::Ref<GuiNotification> notification) {
    if (notification && !dynamic_cast<InboxGuiNotification*>(notification.get()) &&
        !dynamic_cast<HelpShiftGuiNotification*>(notification.get()))
        return;
    if (m_Badge) m_Badge->SetActive(m_NotificationManager->HasNotificationList(kHeaderBadges));
}

void HeaderWidget::OnDataLoaded(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) {
    Engine::Log::Info("HeaderWidget Data loaded");
    Initialize();
}

// The label shows the new number at once, but m_Level is left alone: OnExperienceChanged needs the
// old level to see that the bar must first fill up.
void HeaderWidget::OnLevelUp(int32_t) {
    if (m_PlayerLevelText) {
        m_PlayerLevelText->SetText(NumberFormatting::Format(m_PlayerDetailManager->data()->levelNumber()));
        // A punch still running is finished first, so that the new one does not start from a
        // half-grown label.
        m_Punch.Complete();
        // Two yoyo loops take a label of scale 1 up to 1.1 and back, 0.3 seconds each way.
        m_Punch = Engine::Tween::To(
                      this, [label = m_PlayerLevelText] { return label->transform().localScale(); },
                      [label = m_PlayerLevelText](Engine::Vector3 scale) { label->transform().SetLocalScale(scale); },
                      Engine::Vector3(1.1f, 1.1f, 1), 0.3f)
                      .SetLoops(2, Engine::LoopType::Yoyo);
    }
    ShowLevelUpDialogAsync().Forget();
}

// Runs detached from its callers, which do not wait for it. It first awaits the dialog, then looks
// once a frame until the screens and the dialogs are idle at the same moment.
Engine::Task<> HeaderWidget::ShowLevelUpDialogAsync() {
    const auto dialog =
        m_LevelUpDialog ? co_await m_LevelUpDialog->GetValueAsync() : Engine::Ref<PlayerLevelUpDialog>();
    if (!dialog || !m_GuiModule) {
        Engine::Log::Error("The player level-up dialog could not be loaded");
        co_return;
    }
    // A header that comes back with its screen would otherwise ask while the screens are still changing, and the
    // dialog would be refused.
    while (!m_GuiModule->isScreenStateMachineInIdleState() || !m_GuiModule->isDialogInIdleState())
        co_await Engine::Wait::NextFrame();
    m_GuiModule->ShowDialog(dialog);
}

// From level 4 with 80 of 100 to level 5 with 30 of 150, the bar runs from 80 to 100, drops to 0
// of 150 and runs on to 30, one second for each part. A jump of several levels still fills the bar
// once.
void HeaderWidget::OnExperienceChanged() {
    const auto& details = m_PlayerDetailManager->data();
    if (details->levelNumber() == m_Level) {
        AnimateBar(details->experience(), kBarSeconds);
        return;
    }
    AnimateBar(m_MaxExperience, kBarSeconds, [this] {
        // The data is read again when the bar is full, so experience gained during the fill is
        // included. Until then m_Level stays old, and a further gain restarts the fill from where
        // the bar stands.
        const auto& now = m_PlayerDetailManager->data();
        m_Level = now->levelNumber();
        m_Experience = 0;
        m_MaxExperience = now->maxExperience();
        if (m_LevelSlider) m_LevelSlider->SetValue(0, false);
        if (m_MaxLevelObject) m_MaxLevelObject->SetActive(m_Level >= now->maxLevel());
        AnimateBar(now->experience(), kBarSeconds);
    });
}

// Starts from the experience now shown, so a call made while the bar moves carries on without a
// jump. The target is in experience points, not a fraction of the bar.
void HeaderWidget::AnimateBar(int64_t target, float seconds, std::function<void()> done) {
    m_BarTween.Kill();
    m_BarValue = static_cast<double>(m_Experience);
    m_BarTween = Engine::Tween::To(
        this, [this] { return static_cast<float>(m_BarValue); },
        [this](float value) {
            // The tween reads its position back from m_BarValue, which keeps the fraction that
            // m_Experience drops: at 41.7 the experience shown is 41.
            m_BarValue = value;
            m_Experience = static_cast<int64_t>(value);
            ShowBar();
        },
        static_cast<float>(target), seconds);
    m_BarTween.SetEase(Engine::Ease::Linear).OnComplete([this, target, done = std::move(done)] {
        // The exact target is set because the tween works in float, which cannot hold every large
        // whole number: 16777217 would end as 16777216. The callback comes last, as it may reset
        // these fields and start the next tween.
        m_Experience = target;
        ShowBar();
        if (done) done();
    });
}

// The division is done in double, since whole numbers would give 0 until the bar is full: 25 of
// 200 gives 0.125.
void HeaderWidget::ShowBar() {
    // The top level has no full bar: it shows empty, as the experience progress does.
    const float progress =
        m_MaxExperience > 0
            ? static_cast<float>(static_cast<double>(m_Experience) / static_cast<double>(m_MaxExperience))
            : 0.f;
    if (m_LevelSlider) m_LevelSlider->SetValue(progress, false);
}

void HeaderWidget::TutorialClickThrough() { OnProfileClicked(); }

// The accounts need both their dialog and the tutorial manager; if either is absent, the tap goes
// on to the profile even during the tutorials.
void HeaderWidget::OnProfileClicked() {
    // Before the tutorials are done the profile has little to show; the accounts let a player recover another one.
    if (m_AccountsDialog && m_TutorialManager && !m_TutorialManager->allTutorialsComplete()) {
        m_AccountsDialog->ShowDialog();
        return;
    }
    const auto dialog = m_ProfileDialog ? m_ProfileDialog->Value() : Engine::Ref<ProfileDialog>();
    if (!dialog) {
        Engine::Log::Error("The profile dialog could not be loaded");
        return;
    }
    // Waiting inbox news opens the profile dialog on the inbox tab, so the tap leads to what the
    // badge announces.
    const bool inbox = m_NotificationManager->HasNotification<InboxGuiNotification>();
    dialog->ShowDialog(inbox ? ProfileDialog::kInboxTab : ProfileDialog::kProfileTab);
}

// This dialog is shown through the GUI module, so a missing module stops it just as a missing
// dialog does.
void HeaderWidget::OnSettingsClicked() {
    const auto dialog = m_SettingsDialog ? m_SettingsDialog->Value() : Engine::Ref<SettingsDialog>();
    if (!dialog || !m_GuiModule) {
        Engine::Log::Error("The settings dialog could not be loaded");
        return;
    }
    m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

}  // namespace Kelvo
