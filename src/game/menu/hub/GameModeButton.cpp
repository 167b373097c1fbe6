/*
 * Gives the hub's mode buttons their shared behaviour. GameModeButton holds the click, the
 * notification badge and the highlight; LockAbleGameModeButton adds the lock, and its Initialize
 * records it and then sets look, badge, highlight and bottom text. A click goes by that recorded
 * lock, so Initialize must run again before a change of lock takes effect. OnDisable stops the
 * highlight and the badge but leaves the click connected until OnDestroy.
 */
#include "game/menu/hub/GameModeButton.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/NotAvailableNotice.h"
#include "game/menu/hub/GameModeLockedDialog.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/modes/campaign/CampaignMission.h"

namespace Kelvo {

KELVO_REGISTER(GameModeButton);
KELVO_REGISTER(LockAbleGameModeButton);

namespace {

void Show(const Engine::Ref<Engine::Image>& image, bool shown) {
    if (image) image->gameObject().SetActive(shown);
}

void Colour(const Engine::Ref<Engine::Image>& image, const Engine::Color& colour) {
    if (image) image->SetColor(colour);
}

}  // namespace

void GameModeButton::FirstInitialize() {
    // The click is connected once and outlasts OnDisable, so a later call must not add it twice.
    // Without a button the flag stays false and a later call can still connect.
    if (m_Connected || !m_Button) return;
    m_Connected = true;
    m_Button->onClick.Add(this, &GameModeButton::OnButtonClicked);
}

void GameModeButton::OnDisable() {
    StopHighlight();
    StopFollowingBadge();
}

void GameModeButton::FollowBadge(const Engine::Ref<GuiNotificationManager>& manager,
                                 GuiNotificationManager::Types types) {
    // The old manager is left before it is replaced, because StopFollowingBadge removes the
    // handler from whichever one m_GuiNotificationManager holds.
    if (m_GuiNotificationManager != manager) StopFollowingBadge();
    m_GuiNotificationManager = manager;
    m_BadgeTypes = std::move(types);
    SetNotification(m_GuiNotificationManager && m_GuiNotificationManager->HasNotificationList(m_BadgeTypes));
    // The badge has been set once by now even if nothing is followed; without a manager or types
    // no handler is added.
    if (m_BadgeConnected || !m_GuiNotificationManager || m_BadgeTypes.empty()) return;
    m_GuiNotificationManager->UpdateNotification.Add(this, &GameModeButton::OnUpdateNotification);
    m_BadgeConnected = true;
}

void GameModeButton::OnUpdateNotification(Engine::Ref<GuiNotification> changed) {
    if (changed) {
        const GuiNotification& kind = *changed;
        // Types are compared exactly, so a kind derived from a listed one does not match. A null
        // notification skips this test and refreshes the badge in any case.
        if (std::ranges::none_of(m_BadgeTypes, [&](const std::type_info* type) { return typeid(kind) == *type; }))
            return;
    }
    // The whole list is asked again, not just the kind that changed, since another listed kind may
    // still need the badge.
    SetNotification(m_GuiNotificationManager && m_GuiNotificationManager->HasNotificationList(m_BadgeTypes));
}

void GameModeButton::StopFollowingBadge() {
    if (m_BadgeConnected && m_GuiNotificationManager)
        m_GuiNotificationManager->UpdateNotification.Remove(this, &GameModeButton::OnUpdateNotification);
    // Cleared even when there is no manager, so that FollowBadge can connect afresh.
    m_BadgeConnected = false;
}

void GameModeButton::OnDestroy() {
    if (m_Button) m_Button->onClick.RemoveAll(this);
}

void GameModeButton::OnButtonClicked() {
    // Only logs the button's name; LockAbleGameModeButton has a version of its own that opens a
    // screen or dialog.
    Engine::Log::Error("For button {} there is not click function implemented", gameObject().name());
}

bool GameModeButton::notificationShown() const { return m_Notification && m_Notification->gameObject().activeSelf(); }

void GameModeButton::SetNotification(bool activeNotification) { Show(m_Notification, activeNotification); }

void GameModeButton::SetHighlight(bool activeHighlight) {
    // A running highlight is stopped first, so the repeat calls that Initialize makes do not start
    // one on top of another.
    StopHighlight();
    if (activeHighlight) StartHighlight();
}

void GameModeButton::StartHighlight() {
    m_Highlight.Start({m_HighlightInner, m_HighlightInnerAlphaCurve}, {m_HighlightMiddle, m_HighlightMiddleAlphaCurve},
                      {m_HighlightOuter, m_HighlightOuterAlphaCurve});
}

void GameModeButton::StopHighlight() { m_Highlight.Stop(m_HighlightInner, m_HighlightMiddle, m_HighlightOuter); }

void LockAbleGameModeButton::Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                                       Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                                       Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager,
                                       Engine::Optional<Engine::Ref<Menu>> menu,
                                       Engine::Optional<Engine::Ref<GameModeLockedDialog>> gameModeLockedDialog,
                                       Engine::Optional<Engine::Ref<GuiNotificationManager>> guiNotificationManager,
                                       Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog) {
    // The GUI module and the localization are required, while the others may be absent. Without an
    // unlock manager nothing is highlighted and the bottom text keeps its full strength.
    m_GuiNotificationManager = std::move(guiNotificationManager.value);
    m_ConfirmDialog = std::move(confirmDialog.value);
    m_GameModeLockedDialog = std::move(gameModeLockedDialog.value);
    m_GuiModule = std::move(guiModule);
    m_Localization = std::move(localization);
    m_GameModesUnlockManager = std::move(gameModesUnlockManager.value);
    m_Menu = std::move(menu.value);
}

void LockAbleGameModeButton::Initialize() {
    // Recorded first because the look and the choice of bottom text below depend on it, and
    // OnButtonClicked reads it later.
    m_GameModeLocked = IsLocked();
    SetLook(m_GameModeLocked);
    FollowBadge(m_GuiNotificationManager, badgeTypes());
    SetHighlight(m_GameModesUnlockManager && m_GameModesUnlockManager->data() &&
                 m_GameModesUnlockManager->data()->IsScreenUnlockNotification(mode()));
    if (m_BottomText) m_BottomText->SetText(m_GameModeLocked ? FinishText() : UnlockedText());
}

std::string LockAbleGameModeButton::FinishText() const {
    // A mission the campaign does not know yet is named by the table's id, which is all the player needs; with no
    // row either the text says "null".
    const auto mission = LockMission();
    const int32_t missionId = LockMissionId();
    if (!m_Localization) return {};
    // Id 0 still counts as a mission. With no mission and id 12 the name is ID_MissionX filled
    // with 12, and that name in turn fills ID_FinishX.
    const std::string name = mission ? mission->missionUnlockName()
                             : missionId >= 0
                                 ? m_Localization->LocalizeFormat("ID_MissionX", {std::to_string(missionId)})
                                 : std::string("null");
    return m_Localization->LocalizeFormat("ID_FinishX", {name});
}

void LockAbleGameModeButton::SetLook(bool locked) {
    const Engine::Color whiteHalf = KelvoColors::whiteHalf();
    Engine::Color azureGlow = KelvoColors::azure();
    azureGlow.a = 0.73f;
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(locked ? 0.22f : 1);
    Colour(m_Glow, locked ? whiteHalf : azureGlow);
    for (const auto& part : {m_Background, m_Tiles, m_BottomBackground})
        Colour(part, locked ? whiteHalf : KelvoColors::white());
    for (const auto& image : m_ModeImages) {
        Colour(image, locked ? whiteHalf : KelvoColors::white());
        // An open mode gets an empty material, which takes off the black and white one that an
        // earlier locked look may have set.
        if (image) image->SetMaterial(locked ? m_BlackAndWhiteMaterial : Engine::Ref<Engine::UiMaterial>());
    }
    if (m_TitleText) m_TitleText->SetAlpha(locked ? 0.34f : 1);
    Show(m_LockedGlow, locked);
    Show(m_LockedImage, locked);
    // Among locked modes the next to open keeps its text at 1 and the rest drop to 0.25; without
    // an unlock manager every mode counts as next.
    const bool next = !m_GameModesUnlockManager || m_GameModesUnlockManager->IsNextUnlock(mode());
    if (m_BottomText) m_BottomText->SetAlpha(!locked || next ? 1 : 0.25f);
}

void LockAbleGameModeButton::OnButtonClicked() {
    // Goes by the lock from the last Initialize instead of asking again, so the click agrees with
    // the look on show.
    if (!m_GameModeLocked) {
        // An open mode whose screen is still to come says so rather than doing nothing.
        if (m_Menu && m_Menu->FindScreen(screenClass())) return m_Menu->ShowScreenNamed(screenClass());
        return ShowNotAvailableYet(m_ConfirmDialog.get(), m_Localization.get());
    }
    // The requested mode is stored before the dialog is shown, so it is already in place when the
    // dialog opens.
    if (m_GameModesUnlockManager) {
        m_GameModesUnlockManager->requestedGameMode = mode();
        m_GameModesUnlockManager->overrideLocalizations = false;
    }
    if (m_GameModeLockedDialog) m_GuiModule->ShowDialog(m_GameModeLockedDialog);
}

}  // namespace Kelvo
