/*
 * Fills the profile page with the portrait, name, level, VIP progress, achievements, alliance,
 * support badge and social links, and opens the dialogs behind its buttons. Initialize writes each
 * part from the managers' current data, and the events connected in ConnectEvents rewrite the
 * portrait, name, VIP and support parts when their data changes. Button handlers are separate from
 * those events: FirstInitialize adds them and OnDestroy removes them. Most dialogs are held as
 * menu references and looked up on the click. Three steps run as detached tasks: placing the
 * stripes after layout, connecting the games service and opening the alliance search.
 */
#include "game/menu/profile/ProfileTab.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/server/consent/GdprConsent.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/hub/GameModeLockedDialog.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/hub/SocialLinksGui.h"
#include "game/menu/hub/managers/LockedGuiManager.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/profile/accounts/AccountsDialog.h"
#include "game/menu/profile/accounts/ServiceConnectGuiManager.h"
#include "game/menu/profile/achievements/AchievementsManager.h"
#include "game/menu/profile/name/ChangeNameDialog.h"
#include "game/menu/profile/portrait/ChangePortraitDialog.h"
#include "game/menu/profile/xp/PlayerXpDialog.h"
#include "game/menu/shop/vip/VipInfoDialog.h"
#include "game/menu/support/HelpShiftManager.h"
#include "game/model/data/alliances/AlliancePlayerData.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/model/data/core/PortraitsData.h"
#include "game/model/data/core/VipData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/vip/VipManager.h"
#include "game/social/alliances/gui/AllianceSearchScreen.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/members/AlliancePlayersCache.h"
#include "game/social/alliances/profile/AllianceInProfileRecord.h"
#include "game/start/consent/GDPRExtensions.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

KELVO_REGISTER(ProfileTab);

void ProfileTab::Describe(Engine::Type<ProfileTab>& type) {
    using T = ProfileTab;
    type.Name("Kelvo::ProfileTab")
        .Base<Tarnwick::Core::GUIDialogTab>()
        .Field("m_ChangeAvatarButton", &T::m_ChangeAvatarButton)
        .Field("m_HeroImage", &T::m_HeroImage)
        .Field("m_PlayerNameText", &T::m_PlayerNameText)
        .Field("m_ChangeNameButton", &T::m_ChangeNameButton)
        .Field("m_PlayerLevelHeader", &T::m_PlayerLevelHeader)
        .Field("m_PlayerLevelNumberText", &T::m_PlayerLevelNumberText)
        .Field("m_PlayerLevelProgressRectTransform", &T::m_PlayerLevelProgressRectTransform)
        .Field("m_PlayerLevelProgress", &T::m_PlayerLevelProgress)
        .Field("m_PlayerLevelMaxStripes", &T::m_PlayerLevelMaxStripes)
        .Field("m_PlayerLevelProgressText", &T::m_PlayerLevelProgressText)
        .Field("m_PlayerLevelButton", &T::m_PlayerLevelButton)
        .Field("m_VipButton", &T::m_VipButton)
        .Field("m_VipLevelHeader", &T::m_VipLevelHeader)
        .Field("m_VipLevelText", &T::m_VipLevelText)
        .Field("m_VipBar", &T::m_VipBar)
        .Field("m_VipIcon", &T::m_VipIcon)
        .Field("m_VipProgressText", &T::m_VipProgressText)
        .Field("m_AchievementsButton", &T::m_AchievementsButton)
        .Field("m_AchievementsPart", &T::m_AchievementsPart)
        .Field("m_AchievementsText", &T::m_AchievementsText)
        .Field("m_GooglePlayIcon", &T::m_GooglePlayIcon)
        .Field("m_GameCenterIcon", &T::m_GameCenterIcon)
        .Field("m_NotInAlliance", &T::m_NotInAlliance)
        .Field("m_SearchAlliancesButton", &T::m_SearchAlliancesButton)
        .Field("m_InAlliance", &T::m_InAlliance)
        .Field("m_SocialLinksGui", &T::m_SocialLinksGui)
        .Field("m_AccountsButton", &T::m_AccountsButton)
        .Field("m_SupportNotification", &T::m_SupportNotification);
}

// The player detail manager, the player manager and the dialog cache are required and are used
// without null checks. Everything wrapped in Optional may be absent, and the methods that use it
// test for null first.
void ProfileTab::Construct(Engine::Ref<PlayerDetailManager> playerDetailManager,
                           Engine::Ref<PlayerManager> playerManager,
                           Engine::Optional<Engine::Ref<VipManager>> vipManager, Engine::Ref<DialogCache> dialogCache,
                           Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                           Engine::Optional<Engine::Ref<AccountsDialog>> accountsDialog,
                           Engine::Optional<Engine::Ref<HelpShift::HelpShiftManager>> helpShiftManager,
                           Engine::Optional<Engine::Ref<Achievements::AchievementsManager>> achievementsManager,
                           Engine::Optional<Engine::Ref<ServiceConnectGuiManager>> serviceConnectGuiManager,
                           Engine::Optional<Engine::Ref<Tarnwick::Core::IGDPRModule>> gdprModule,
                           Engine::Optional<Engine::Ref<Alliances::AllianceManager>> allianceManager,
                           Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager,
                           Engine::Optional<Engine::Ref<LockedGuiManager>> lockedGuiManager) {
    m_AllianceManager = std::move(allianceManager.value);
    m_GameModesUnlockManager = std::move(gameModesUnlockManager.value);
    m_LockedGuiManager = std::move(lockedGuiManager.value);
    m_AchievementsManager = std::move(achievementsManager.value);
    m_ServiceConnectGuiManager = std::move(serviceConnectGuiManager.value);
    m_GdprModule = std::move(gdprModule.value);
    m_AccountsDialog = std::move(accountsDialog.value);
    m_HelpShiftManager = std::move(helpShiftManager.value);
    m_PlayerDetailManager = std::move(playerDetailManager);
    m_PlayerManager = std::move(playerManager);
    m_VipManager = std::move(vipManager.value);
    m_DialogCache = std::move(dialogCache);
    // The managers are stored before this return, so a missing menu costs only the dialog and
    // screen references. They stay null, and the buttons that depend on them open nothing.
    if (!menu.value) return;
    m_ChangePortraitDialog = menu.value->Reference<ChangePortraitDialog>();
    m_ChangeNameDialog = menu.value->Reference<ChangeNameDialog>();
    m_VipInfoDialog = menu.value->Reference<VipInfoDialog>();
    m_PlayerXpDialog = menu.value->Reference<PlayerXpDialog>();
    m_AllianceSearchScreen = menu.value->Reference<AllianceSearchScreen>();
    m_GameModeLockedDialog = menu.value->Reference<GameModeLockedDialog>();
}

// Gives the x offset of each stripe that fits in a bar of this width, the first at 0. It uses no
// members of the tab, so the result depends on the width and the constants alone.
std::vector<float> ProfileTab::StripePositions(float width) {
    const float usable = width - kBarEnds;
    const int count = usable > 0 ? static_cast<int>(std::floor(usable / kStripeWidth)) : 0;
    // A bar too short for one stripe shows none.
    if (count < 1) return {};
    // The space left over is shared among the stripes in whole units, rounded down, so the last
    // stripe cannot pass the usable width. For example, with a usable width of 100 and a stripe
    // width of 30, 3 stripes fit and 10 is left; each gets 3 more, the step is 33 and the offsets
    // are 0, 33 and 66.
    const float step =
        std::floor((usable - static_cast<float>(count) * kStripeWidth) / static_cast<float>(count)) + kStripeWidth;
    std::vector<float> positions;
    for (int i = 0; i < count; ++i) positions.push_back(step * static_cast<float>(i));
    return positions;
}

// Handlers added here stay until OnDestroy, unlike the data events, which follow ConnectEvents and
// DisconnectEvents. Each button is optional, so a layout may leave any of them out.
void ProfileTab::FirstInitialize() {
    if (m_ChangeAvatarButton) m_ChangeAvatarButton->onClick.Add(this, &ProfileTab::OnChangeAvatar);
    if (m_ChangeNameButton) m_ChangeNameButton->onClick.Add(this, &ProfileTab::OnChangeName);
    if (m_PlayerLevelButton) m_PlayerLevelButton->onClick.Add(this, &ProfileTab::OnPlayerLevel);
    if (m_VipButton) m_VipButton->onClick.Add(this, &ProfileTab::OnVip);
    if (m_AccountsButton) m_AccountsButton->onClick.Add(this, &ProfileTab::OnAccounts);
    if (m_AchievementsButton) m_AchievementsButton->onClick.Add(this, &ProfileTab::OnAchievements);
    if (m_SearchAlliancesButton) m_SearchAlliancesButton->onClick.Add(this, &ProfileTab::OnSearchAlliances);
    if (m_SocialLinksGui) m_SocialLinksGui->FirstInitialize();
    // This build's games service is Play Games.
    if (m_GameCenterIcon) m_GameCenterIcon->SetActive(false);
    if (m_GooglePlayIcon) m_GooglePlayIcon->SetActive(true);
    // A scene without the accounts dialog, as a test's, offers no way to it.
    if (m_AccountsButton) m_AccountsButton->gameObject().SetActive(static_cast<bool>(m_AccountsDialog));
}

// No part reads what another part wrote, so these calls may be reordered freely. The level,
// alliance and social links are refreshed only here, so a change to them shows at the next
// Initialize.
void ProfileTab::Initialize() {
    ShowPortrait();
    ShowName();
    ShowPlayerLevel();
    ShowVip();
    ShowAchievements();
    ShowAlliance();
    ShowSupportBadge();
    ShowSocialLinks();
}

// Without portrait data or a selected hero, the picture already on the image is left in place.
void ProfileTab::ShowPortrait() {
    const auto& portraits = m_PlayerManager->portraitsData();
    const auto hero = portraits ? portraits->selectedPortraitHero() : Engine::Ref<Hero>();
    if (!hero || !m_HeroImage) return;
    m_HeroImage->SetSprite(hero->cardSpriteName());
}

void ProfileTab::ShowName() {
    if (m_PlayerNameText) m_PlayerNameText->SetText(m_PlayerDetailManager->data()->playerName());
}

// A player at the top level has no next goal, so the bar is emptied, stripes are laid over it and
// the text says the level is maxed out. Below the top the bar shows the progress and the text
// shows both amounts, such as 350 / 500.
void ProfileTab::ShowPlayerLevel() {
    const auto& data = *m_PlayerDetailManager->data();
    if (m_PlayerLevelHeader) m_PlayerLevelHeader->SetText(localization->Localize("ID_PlayerLevel"));
    if (m_PlayerLevelNumberText)
        m_PlayerLevelNumberText->SetText(Tarnwick::Core::NumberFormatting::Format(data.levelNumber()));
    const bool top = data.isMaxLevel();
    if (m_PlayerLevelProgress) m_PlayerLevelProgress->SetValue(top ? 0.f : data.experienceProgress(), false);
    // Called below the top level as well, because it also hides the stripes.
    ShowStripes(top);
    // On the first show the bar has no width until the frame's layouts have run.
    if (top) ShowStripesWhenLaidOut().Forget();
    if (!m_PlayerLevelProgressText) return;
    m_PlayerLevelProgressText->SetText(top ? localization->Localize("ID_MaxedOut")
                                           : Tarnwick::Core::NumberFormatting::Format(data.experience()) + " / " +
                                                 Tarnwick::Core::NumberFormatting::Format(data.maxExperience()));
}

// Places the first stripes at the computed offsets and hides the rest. With 5 stripes in the list
// and 3 offsets, stripes 0 to 2 are shown and 3 and 4 are hidden; offsets beyond the list are
// ignored, so the list must hold enough stripes for the widest bar. A width of 0 hides them all.
void ProfileTab::ShowStripes(bool shown) {
    const float width = m_PlayerLevelProgressRectTransform ? m_PlayerLevelProgressRectTransform->rect().width : 0.f;
    const std::vector<float> positions = shown ? StripePositions(width) : std::vector<float>{};
    for (size_t i = 0; i < m_PlayerLevelMaxStripes.size(); ++i) {
        const auto& stripe = m_PlayerLevelMaxStripes[i];
        if (!stripe) continue;
        stripe->gameObject().SetActive(i < positions.size());
        // Only x is computed; the height set in the layout is kept.
        if (i < positions.size()) stripe->SetAnchoredPosition({positions[i], stripe->anchoredPosition().y});
    }
}

// Repeats the placement once the bar has its real width. The level is read again after the wait,
// so the stripes follow the data as it stands then.
Engine::Task<> ProfileTab::ShowStripesWhenLaidOut() {
    co_await Engine::Wait::EndOfFrame();
    ShowStripes(m_PlayerDetailManager->data()->isMaxLevel());
}

// Also the handler of PointsChanged, so it must be able to run repeatedly. Without a VIP manager
// or its data, the texts and bar are left as they are.
void ProfileTab::ShowVip() {
    const auto vip = m_VipManager ? m_VipManager->data() : Engine::Ref<VipData>();
    if (!vip) return;
    if (m_VipLevelHeader) m_VipLevelHeader->SetText(localization->Localize("ID_VIPLevel"));
    if (m_VipLevelText) m_VipLevelText->SetText(Tarnwick::Core::NumberFormatting::Format(vip->displayLevelNumber()));
    if (m_VipBar) m_VipBar->SetValue(vip->progress(), false);
    // A negative maximum marks the last VIP level, where there is no further amount to reach. The
    // icon is then hidden and a coloured message replaces the points.
    const bool top = vip->currentMaxPoints() < 0;
    if (m_VipIcon) m_VipIcon->SetActive(!top);
    if (!m_VipProgressText) return;
    m_VipProgressText->SetText(top ? "<color=#FED42D>" + localization->Localize("ID_MaxVipLevelReached") + "</color>"
                                   : Tarnwick::Core::NumberFormatting::Format(vip->points()) + " / " +
                                         Tarnwick::Core::NumberFormatting::Format(vip->currentMaxPoints()));
    // Must follow SetText, because the centring measures the width of the new text. It also relies
    // on the null check above, since CentreVipPoints uses the text without testing it.
    if (!top) CentreVipPoints();
}

void ProfileTab::CentreVipPoints() {
    // The icon and the points stand together in the middle, the gap between them.
    const auto icon = m_VipIcon ? m_VipIcon->GetComponent<Engine::RectTransform>() : nullptr;
    if (!icon) return;
    const float text = m_VipProgressText->preferredWidth(), width = icon->rect().width;
    // The left edge of the icon, gap and text taken as one block centred on 0. With a text of 100,
    // a gap of 10 and an icon of 30, the block is 140 wide and starts at -70; the icon's centre is
    // then at -55 and the text's at 20. The offsets are centres, so both rectangles need a centred
    // pivot and anchor.
    const float left = -(text + kVipIconGap + width) / 2;
    icon->SetAnchoredPosition({left + width / 2, icon->anchoredPosition().y});
    if (const auto rect = m_VipProgressText->GetComponent<Engine::RectTransform>())
        rect->SetAnchoredPosition({left + width + kVipIconGap + text / 2, rect->anchoredPosition().y});
}

// Each subscription here needs its counterpart in DisconnectEvents; otherwise the handler would be
// added again at the next connection or would outlast the tab's use of the data.
void ProfileTab::ConnectEvents() {
    if (const auto& portraits = m_PlayerManager->portraitsData())
        portraits->PortraitChanged.Add(this, &ProfileTab::ShowPortrait);
    m_PlayerDetailManager->data()->NameChanged.Add(this, &ProfileTab::ShowName);
    if (const auto vip = m_VipManager ? m_VipManager->data() : Engine::Ref<VipData>()) {
        vip->VipLevelUp.Add(this, &ProfileTab::OnVipLevelChanged);
        vip->DebugLevelChanged.Add(this, &ProfileTab::OnVipLevelChanged);
        vip->PointsChanged.Add(this, &ProfileTab::ShowVip);
    }
    if (m_HelpShiftManager) m_HelpShiftManager->UnreadMessagesChanged.Add(this, &ProfileTab::ShowSupportBadge);
}

// The data objects are fetched again instead of being remembered, so this relies on the managers
// still returning the objects that ConnectEvents subscribed to.
void ProfileTab::DisconnectEvents() {
    if (const auto& portraits = m_PlayerManager->portraitsData()) portraits->PortraitChanged.RemoveAll(this);
    m_PlayerDetailManager->data()->NameChanged.RemoveAll(this);
    if (const auto vip = m_VipManager ? m_VipManager->data() : Engine::Ref<VipData>()) {
        vip->VipLevelUp.RemoveAll(this);
        vip->DebugLevelChanged.RemoveAll(this);
        vip->PointsChanged.RemoveAll(this);
    }
    if (m_HelpShiftManager) m_HelpShiftManager->UnreadMessagesChanged.RemoveAll(this);
}

// Resolves the reference at the moment of the click and shows the dialog through the GUI module. A
// null reference, an empty one or a missing module makes the click do nothing.
template <class Dialog>
void ProfileTab::Show(const Engine::Ref<Tarnwick::Core::GUIReference<Dialog>>& reference) {
    const auto dialog = reference ? reference->Value() : Engine::Ref<Dialog>();
    if (dialog && m_GuiModule) m_GuiModule->ShowDialog(dialog.template As<Tarnwick::Core::GUIDialog>());
}

void ProfileTab::OnChangeAvatar() { Show(m_ChangePortraitDialog); }

void ProfileTab::OnChangeName() {
    // The hint flag lives in the shared cache, so it is cleared before the dialog is shown and is
    // already false when the dialog opens.
    m_DialogCache->SetShowHintInChangeName(false);
    Show(m_ChangeNameDialog);
}

void ProfileTab::OnVip() { Show(m_VipInfoDialog); }

void ProfileTab::OnPlayerLevel() { Show(m_PlayerXpDialog); }

// This dialog is injected directly and shows itself, so it does not go through Show.
// FirstInitialize hides the button when the dialog is absent.
void ProfileTab::OnAccounts() {
    if (m_AccountsDialog) m_AccountsDialog->ShowDialog();
}

// Without a support manager the badge is switched off, as it is with no unread messages.
void ProfileTab::ShowSupportBadge() {
    if (m_SupportNotification)
        m_SupportNotification->SetActive(m_HelpShiftManager && m_HelpShiftManager->numberOfUnreadMessages() > 0);
}

// Chooses among three looks. Loaded data wins whatever the sign-in state and adds the count in
// colour, as in "Achievements (12 / 40)"; signed in but not yet loaded gives the plain title;
// otherwise the title is dimmed.
std::string ProfileTab::AchievementsText(const std::string& title, bool loaded, bool signedIn, int32_t completed,
                                         int32_t total) {
    if (loaded)
        return title + " <color=" + KelvoColors::azureString() + ">(" + std::to_string(completed) + " / " +
               std::to_string(total) + ")</color>";
    if (signedIn) return title;
    return "<color=" + KelvoColors::whiteAlpha136String() + ">" + title + "</color>";
}

void ProfileTab::ShowAchievements() {
    // A player who answered without game services has no achievements to show; one who has not answered yet may.
    const auto consent = m_GdprModule && m_GdprModule->hasConsent() ? m_GdprModule->consent()
                                                                    : Engine::Ref<Tarnwick::Core::GdprConsent>();
    // A null consent means no answer is known, which does not count as a refusal. Only an answer
    // that leaves out game services hides the part.
    const bool refused = consent && !GDPRExtensions::HasGameServices(consent);
    if (m_AchievementsPart) m_AchievementsPart->SetActive(!refused);
    if (refused || !m_AchievementsText) return;
    const auto& achievements = m_AchievementsManager;
    // Without a manager both flags are false, so the title is written dimmed and the zero counts
    // are not used.
    m_AchievementsText->SetText(AchievementsText(
        localization->Localize("ID_Achievements"), achievements && achievements->isAchievementDataLoaded(),
        achievements && achievements->isAuthenticated(), achievements ? achievements->completedAchievements() : 0,
        achievements ? achievements->totalAchievements() : 0));
}

// One button serves two purposes: a signed-in player sees the achievements, and anyone else is
// offered the connection to the provider. An empty provider id means there is nothing to connect
// to, and the click is ignored.
void ProfileTab::OnAchievements() {
    if (!m_AchievementsManager) return;
    if (m_AchievementsManager->isAuthenticated())
        m_AchievementsManager->ShowAchievements();
    else if (const std::string provider = m_AchievementsManager->providerId(); !provider.empty())
        ConnectGamesService(provider).Forget();
}

// The id is taken by value because the caller does not wait: the coroutine keeps its own copy
// after the caller's string is gone. The achievements line is rewritten only when the connection
// reports success.
Engine::Task<> ProfileTab::ConnectGamesService(std::string providerId) {
    if (!m_ServiceConnectGuiManager) co_return;
    if (co_await m_ServiceConnectGuiManager->OnServiceConnectClicked(std::move(providerId))) ShowAchievements();
}

// The two parts are opposites: the alliance record is shown when there is an alliance, and the
// search part when there is none. Being in an alliance whose record is null counts as having none.
void ProfileTab::ShowAlliance() {
    const auto alliance = m_AllianceManager && m_AllianceManager->isInAlliance() ? m_AllianceManager->data()->alliance()
                                                                                 : Engine::Ref<Alliances::Alliance>();
    if (m_InAlliance) {
        m_InAlliance->gameObject().SetActive(static_cast<bool>(alliance));
        if (alliance) m_InAlliance->Initialize(alliance);
    }
    if (m_NotInAlliance) m_NotInAlliance->SetActive(!alliance);
}

void ProfileTab::ShowSocialLinks() {
    // Without the lock rules, as in a test's scene, the row stays as the window was made.
    if (m_SocialLinksGui && m_LockedGuiManager)
        m_SocialLinksGui->gameObject().SetActive(!m_LockedGuiManager->areSocialLinksLocked());
}

// With alliances locked, the click explains the lock and leaves the profile open. Otherwise, or
// without an unlock manager, it leaves for the search screen.
void ProfileTab::OnSearchAlliances() {
    if (m_GameModesUnlockManager && m_GameModesUnlockManager->isAllianceLocked()) {
        const auto dialog = m_GameModeLockedDialog ? m_GameModeLockedDialog->Value() : nullptr;
        if (!dialog) return;
        // The mode and the text flag are set on the shared unlock manager before the dialog is
        // shown, so they are in place when it opens.
        m_GameModesUnlockManager->requestedGameMode = GameModesGui::GameMode::Alliance;
        m_GameModesUnlockManager->overrideLocalizations = false;
        m_GuiModule->ShowDialog(dialog);
        return;
    }
    // The dialogs close at once, without waiting for the search screen's pictures to download.
    m_GuiModule->HideAllDialogs();
    ShowAllianceSearch().Forget();
}

// Ends early when the screen cannot be resolved or is already the current one, so no download is
// started for it.
Engine::Task<> ProfileTab::ShowAllianceSearch() {
    const auto screen = m_AllianceSearchScreen ? m_AllianceSearchScreen->Value() : nullptr;
    if (!screen || m_GuiModule->currentScreen() == screen.As<Tarnwick::Core::GUIScreen>()) co_return;
    // A screen whose pictures cannot be had is not shown.
    if (co_await screen->PreDownloadGuiAssets()) m_GuiModule->ShowScreen(screen);
}

// The alliance record is told each time the tab is disabled, whether or not the player is in an
// alliance.
void ProfileTab::OnDisable() {
    GUIDialogTab::OnDisable();
    if (m_InAlliance) m_InAlliance->BeforeHide();
}

// Removes the button handlers that FirstInitialize added, so no button keeps a call to a destroyed
// tab. A new button there needs a line here too.
void ProfileTab::OnDestroy() {
    if (m_SearchAlliancesButton) m_SearchAlliancesButton->onClick.RemoveAll(this);
    if (m_AchievementsButton) m_AchievementsButton->onClick.RemoveAll(this);
    if (m_AccountsButton) m_AccountsButton->onClick.RemoveAll(this);
    if (m_VipButton) m_VipButton->onClick.RemoveAll(this);
    if (m_PlayerLevelButton) m_PlayerLevelButton->onClick.RemoveAll(this);
    if (m_ChangeAvatarButton) m_ChangeAvatarButton->onClick.RemoveAll(this);
    if (m_ChangeNameButton) m_ChangeNameButton->onClick.RemoveAll(this);
}

}  // namespace Kelvo
